#pragma once

#include "foundation/meta/JsonFwd.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Signal.h"

#include <optional>
#include <string>

namespace fc::inline foundation {

/// A member of a guild, or a player who asks to join.
struct MiniGameGuildMember {
    enum Rights : unsigned { RIGHTS_MEMBER, RIGHTS_CONFIRMED, RIGHTS_RIGHTHAND, RIGHTS_CHIEF };

    /// Also the id of the player's first team.
    std::string memberId;
    std::string pseudo;
    std::string country;
    double points = 0;
    unsigned rights = RIGHTS_MEMBER;
    /// Donations.
    unsigned sent = 0;
    unsigned received = 0;

    static const JsonTable<MiniGameGuildMember>& jsonTable();
};

/// A guild. It lives this low because both the account and the teams of the rules hold one. Guilds are not shared by
/// id: each reply brings its own.
class MiniGameGuild {
public:
    using Members = std::vector<std::shared_ptr<MiniGameGuildMember>>;

    static constexpr const char* RECRUITING_OPEN = "open";
    static constexpr const char* RECRUITING_INVITATION = "invitation";
    static constexpr const char* RECRUITING_REQUEST = "request";
    static constexpr std::size_t NAME_SHORTEST = 4;
    static constexpr std::size_t NAME_LONGEST = 25;
    /// The longest search text, in characters, that the server reads.
    static constexpr std::size_t SEARCH_LONGEST = 1000;
    /// The longest message of the guild's chat, in characters, that the server keeps.
    static constexpr std::size_t MESSAGE_LONGEST = 1000;

    std::string guildId;
    /// The public reference, by which players search.
    std::string ref;
    std::string name;
    std::string country = "US";
    std::string description;
    std::string custom;
    double points = 0;
    unsigned membersTotal = 0;
    unsigned membersMax = 0;
    bool requiresRequest = false;
    bool requiresInvitation = false;
    double requiresPoints = notANumber;
    /// The player holds an invitation.
    bool invited = false;
    /// The record holds the whole guild, not only its line in a list.
    bool complete = false;
    Members members;
    /// The players who asked to join.
    Members requests;
    Signal<> signalChanged;

    std::string recruitingMethod() const;
    void setRecruitingMethod(std::string_view method);
    bool isOpen() const { return !requiresRequest && !requiresInvitation; }

    /// Null for a stranger, who has no rights.
    std::shared_ptr<MiniGameGuildMember> getMember(const std::string& memberId) const;
    unsigned getRights(const std::string& memberId) const;
    bool hasRights(const std::string& memberId, unsigned rights) const { return getRights(memberId) >= rights; }
    bool canInvite(const std::string& memberId) const;
    bool isAdmin(const std::string& memberId) const;

    /// Highest first.
    void rankMembersByScore();
    /// From 1, or -1 for a stranger.
    int rankOf(const std::string& memberId) const;

    /// The name as the guild keeps it, or none when it cannot be one. The form asks before it sends, and the server
    /// before it stores, so the two refuse the same names.
    static std::optional<std::string> keptName(std::string_view typed);

    static const JsonTable<MiniGameGuild>& jsonTable();
};

} // namespace fc::inline foundation
