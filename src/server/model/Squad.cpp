/*
 * Holds the rules of a team: finding and signing players, scoring the starters, giving back match
 * attempts with time, and turning the team into JSON. What counts as a starter is decided by
 * position alone, and publicJSON() serves both other members and the stored form.
 */
#include "server/model/Squad.h"
#include "server/core/Refusals.h"

#include "foundation/meta/JsonTable.h"
#include "game/data/Data.h"
#include "server/core/Request.h"
#include "server/model/Scouting.h"

namespace fc::server {

std::shared_ptr<game::Player> Squad::player(Id playerId) const
{
    auto found = team->getPlayer(std::to_string(playerId));
    require(found != nullptr, refusals::INVALID_PLAYER);
    return found;
}

void Squad::sign(std::shared_ptr<game::Player> player)
{
    // This must come before the move, which gives the pointer away. At this position he is no
    // starter, so score() leaves him out.
    player->position = std::numeric_limits<int>::max();
    team->addPlayer(std::move(player));
}

int Squad::score() const
{
    int sum = 0;
    for (const auto& player : team->players)
        if (player->position < game::Data::current().team.nbPlayers)
            sum += player->attack + player->defense;
    return sum;
}

Squad::Attempts Squad::attemptsAt(double now) const
{
    // One attempt returns per period until the maximum is reached. With 1 left, nextTime 1000 and
    // now 400000, the steps lead to 2 and 301000, then 3 and 601000. At the maximum the loop does
    // not run, so nextTime stays as stored and may lie in the past.
    Attempts at{attempts, nextAttemptTime};
    for (; at.left < maxAttempts && at.nextTime <= now; ++at.left)
        at.nextTime += attemptPeriod;
    return at;
}

void Squad::refillAttempts(double now)
{
    const Attempts at = attemptsAt(now);
    // Both values are stored together; the new count with the old time would give the same
    // attempts back again.
    attempts = at.left;
    nextAttemptTime = at.nextTime;
}

Value playerJSON(const game::Player& player)
{
    Value json = JSONUtils::toJSON(player);
    json.set("height", player.height);
    json.set("weight", player.weight);
    json.set("sellPrice", player.sellPrice);
    return json;
}

Value Squad::publicJSON() const
{
    Value::List players;
    for (const auto& player : team->players)
        players.push_back(playerJSON(*player));
    // Half the usual rating stands for one of attack and defence. At level 3 that is 10.5, so the
    // stars range from 5.25 to 21.
    const double usual = Scouting::usualRating(team->leagueLevel) / 2;
    return Record{{"teamId", std::to_string(id)},
                  {"name", team->name},
                  {"country", team->country},
                  {"junior", team->junior},
                  {"leagueLevel", team->leagueLevel},
                  {"score", score()},
                  {"starsMin", usual / 2},
                  {"starsMax", usual * 2},
                  {"strategy", JSONUtils::toJSON(team->strategy)},
                  {"players", std::move(players)}};
}

const JsonTable<Squad>& Squad::jsonTable()
{
    // The team is written by publicJSON(), so a field removed there is also missing when the team
    // is read back.
    const auto readTeam = [](Squad& squad, const Value& json, UniqueReference*) {
        JSONUtils::fromJSON(squad.team, json);
    };
    static const auto table = JsonTable<Squad>::whole({
        {"memberId", &Squad::memberId},
        {"ranked", &Squad::ranked},
        {"team", readTeam, &Squad::publicJSON},
        {"seasonId", &Squad::seasonId},
        {"cupId", &Squad::cupId},
        {"attempts", &Squad::attempts},
        {"nextAttemptTime", &Squad::nextAttemptTime},
        {"playingId", &Squad::playingId},
        {"playingAttempt", &Squad::playingAttempt},
        {"recruitTime", &Squad::recruitTime},
        {"injuredId", &Squad::injuredId},
        {"substituteId", &Squad::substituteId},
    });
    return table;
}

} // namespace fc::server
