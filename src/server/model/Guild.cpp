/*
 * Answers who belongs to which guild and renders guilds as JSON for a given viewer. A guild keeps
 * no list of its members: membership is the guildId in a Fellow, and members() and size() query
 * the Fellow index by it. The points are a stored sum that countPoints() refreshes from the
 * squads' scores, so a summary shows them as last counted, while its member total is counted
 * afresh. wholeJSON() extends summaryJSON() with lines for members and applicants.
 */
#include "server/model/Guild.h"

#include "foundation/meta/JsonTable.h"
#include "foundation/records/MiniGameGuild.h"
#include "foundation/utils/ArrayUtils.h"
#include "server/model/Squad.h"

#include <fmt/format.h>

namespace fc::server {
namespace {

// The points here are the squad's score at this moment, so the lines of a guild need not add up to
// its stored points.
Record playerLine(World& world, Id playerId)
{
    const Squad& squad = world.get<const Squad>(playerId);
    return {{"memberId", std::to_string(playerId)},
            {"pseudo", squad.team->name},
            {"country", squad.team->country},
            {"points", squad.score()}};
}

} // namespace

Fellow& Fellow::of(World& world, Id playerId)
{
    Fellow* fellow = world.find<Fellow>(playerId);
    // Looking first matters: a Fellow that is already there carries the player's donation counts
    // and askTime.
    return fellow ? *fellow : world.create<Fellow>(playerId);
}

const JsonTable<Fellow>& Fellow::jsonTable()
{
    static const auto table = JsonTable<Fellow>::whole({{"guildId", &Fellow::guildId},
                                                        {"rights", &Fellow::rights},
                                                        {"joinTime", &Fellow::joinTime},
                                                        {"sent", &Fellow::sent},
                                                        {"received", &Fellow::received},
                                                        {"askTime", &Fellow::askTime}});
    return table;
}

Guild* Guild::of(World& world, Id playerId)
{
    const Fellow* fellow = world.find<const Fellow>(playerId);
    // The test for 0 keeps the id that means no guild out of the lookup. Unlike Fellow::of(), this
    // creates no record for a player who has none.
    return fellow && fellow->guildId != 0 ? world.find<Guild>(fellow->guildId) : nullptr;
}

std::vector<Fellow*> Guild::members(World& world) const
{
    // The group is the first part of Fellow::index(), the guildId; the second part, joinTime,
    // gives the order.
    return world.select<Fellow>({.group = id});
}

int Guild::size(World& world) const
{
    return world.count<Fellow>({.group = id});
}

void Guild::countPoints(World& world)
{
    // Starting from zero keeps a repeated count from adding to the last one.
    points = 0;
    for (const Fellow* fellow : members(world))
        points += world.get<Squad>(fellow->id).score();
}

std::string Guild::ref() const
{
    // Upper-case hexadecimal, padded to at least four digits: 26 gives G001A, and 70000 gives the
    // longer G11170.
    return fmt::format("G{:04X}", id);
}

Record Guild::summaryJSON(World& world, Id viewerId) const
{
    return {{"guildId", std::to_string(id)},
            {"ref", ref()},
            {"name", name},
            {"country", country},
            {"description", description},
            {"points", points},
            {"membersTotal", size(world)},
            {"membersMax", capacity},
            {"requiresInvitation", requiresInvitation},
            {"requiresRequest", requiresRequest},
            {"requiresPoints", requiresPoints},
            {"invited", ArrayUtils::contains(invited, viewerId)}};
}

Record Guild::wholeJSON(World& world, Id viewerId) const
{
    Value::List fellows, applicants;
    for (const Fellow* fellow : members(world)) {
        Record line = playerLine(world, fellow->id);
        line.set("rights", fellow->rights);
        line.set("sent", fellow->sent);
        line.set("received", fellow->received);
        fellows.push_back(std::move(line));
        // Applicants are gathered on reaching the viewer's own line, so a viewer who is no member,
        // or has lower rights, gets an empty list. Those who are in a guild by now are left out of
        // the reply, but stay in the stored requests.
        if (fellow->id == viewerId && fellow->rights >= static_cast<int>(MiniGameGuildMember::RIGHTS_RIGHTHAND))
            for (const Id applicant : requests)
                if (!of(world, applicant))
                    applicants.push_back(playerLine(world, applicant));
    }
    Record json = summaryJSON(world, viewerId);
    json.set("members", std::move(fellows));
    json.set("requests", std::move(applicants));
    return json;
}

const JsonTable<Guild>& Guild::jsonTable()
{
    static const auto table = JsonTable<Guild>::whole({{"name", &Guild::name},
                                                       {"country", &Guild::country},
                                                       {"description", &Guild::description},
                                                       {"requiresInvitation", &Guild::requiresInvitation},
                                                       {"requiresRequest", &Guild::requiresRequest},
                                                       {"requiresPoints", &Guild::requiresPoints},
                                                       {"points", &Guild::points},
                                                       {"hasBots", &Guild::hasBots},
                                                       {"requests", &Guild::requests},
                                                       {"invited", &Guild::invited}});
    return table;
}

} // namespace fc::server
