/*
 * Maps guilds and their members to JSON, and answers questions about recruiting, rights and rank
 * from the record's own fields. The lookups build on one another: rankOf searches by id, getMember
 * turns the rank into a record, getRights reads it, and the permission tests compare it with a
 * threshold. Ranks are positions in the list, so they follow the points only once
 * rankMembersByScore has sorted it.
 */
#include "foundation/records/MiniGameGuild.h"

#include "foundation/meta/JsonTable.h"
#include "foundation/utils/StringUtils.h"

#include <algorithm>

namespace fc::inline foundation {

const JsonTable<MiniGameGuildMember>& MiniGameGuildMember::jsonTable()
{
    using M = MiniGameGuildMember;
    static const JsonTable<M> table({{"memberId", &M::memberId},
                                     {"pseudo", &M::pseudo},
                                     {"country", &M::country},
                                     {"points", &M::points},
                                     {"rights", &M::rights},
                                     {"sent", &M::sent},
                                     {"received", &M::received}});
    return table;
}

std::optional<std::string> MiniGameGuild::keptName(std::string_view typed)
{
    return StringUtils::keptName(typed, NAME_SHORTEST, NAME_LONGEST);
}

const JsonTable<MiniGameGuild>& MiniGameGuild::jsonTable()
{
    using G = MiniGameGuild;
    // The fields complete and signalChanged have no entry, so the table does not carry them.
    static const JsonTable<G> table({{"guildId", &G::guildId},
                                     {"ref", &G::ref},
                                     {"name", &G::name},
                                     {"country", &G::country},
                                     {"description", &G::description},
                                     {"custom", &G::custom},
                                     {"points", &G::points},
                                     {"membersTotal", &G::membersTotal},
                                     {"membersMax", &G::membersMax},
                                     {"requiresRequest", &G::requiresRequest},
                                     {"requiresInvitation", &G::requiresInvitation},
                                     {"requiresPoints", &G::requiresPoints},
                                     {"invited", &G::invited},
                                     {"members", &G::members},
                                     {"requests", &G::requests}});
    return table;
}

std::string MiniGameGuild::recruitingMethod() const
{
    // A request guild has both flags set, so requiresRequest must be tested first, or it would
    // read as an invitation guild.
    return requiresRequest ? RECRUITING_REQUEST : requiresInvitation ? RECRUITING_INVITATION : RECRUITING_OPEN;
}

void MiniGameGuild::setRecruitingMethod(std::string_view method)
{
    // A request sets both flags, an invitation only the second, and any other text clears both,
    // which opens the guild.
    requiresRequest = method == RECRUITING_REQUEST;
    requiresInvitation = requiresRequest || method == RECRUITING_INVITATION;
}

std::shared_ptr<MiniGameGuildMember> MiniGameGuild::getMember(const std::string& memberId) const
{
    const int rank = rankOf(memberId);
    // Ranks count from 1, so rank 3 is members[2]; the -1 of a stranger never becomes an index.
    return rank > 0 ? members[rank - 1] : nullptr;
}

unsigned MiniGameGuild::getRights(const std::string& memberId) const
{
    const auto member = getMember(memberId);
    // A stranger's 0 equals RIGHTS_MEMBER, so only getMember tells a stranger from a plain member.
    return member ? member->rights : 0;
}

bool MiniGameGuild::canInvite(const std::string& memberId) const
{
    return hasRights(memberId, MiniGameGuildMember::RIGHTS_CONFIRMED);
}

bool MiniGameGuild::isAdmin(const std::string& memberId) const
{
    return hasRights(memberId, MiniGameGuildMember::RIGHTS_RIGHTHAND);
}

void MiniGameGuild::rankMembersByScore()
{
    // Points that are not set count as 0, and members with equal points keep their order.
    std::ranges::stable_sort(members, std::greater(),
                             [](const auto& member) { return isSet(member->points) ? member->points : 0; });
}

int MiniGameGuild::rankOf(const std::string& memberId) const
{
    // The search reads through the pointers, so the list must hold no null entry.
    const auto found = std::ranges::find(members, memberId, &MiniGameGuildMember::memberId);
    return found == members.end() ? -1 : static_cast<int>(found - members.begin()) + 1;
}

} // namespace fc::inline foundation
