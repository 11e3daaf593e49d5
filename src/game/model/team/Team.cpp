/*
 * Keeps a squad in order and manages its tactics, competitions, junior attempts and JSON form.
 * Player positions are the shared state: addPlayer() and removePlayer() renumber them, then
 * sortPlayers() rebuilds the list order from them. Reading JSON that holds players or strategies
 * ends in init(), which sorts, links the players back to the team and picks the active tactics.
 */
#include "game/model/team/Team.h"

#include "foundation/meta/JsonTable.h"
#include "foundation/records/MiniGameGuild.h"
#include "game/data/Data.h"
#include "game/model/city/City.h"
#include "game/model/league/Tournament.h"

namespace fc::game {
namespace {

/// The lowest position of a substitute. Positions may have gaps, so it is not always the number of starters.
double firstSubstitutePosition(std::vector<std::shared_ptr<Player>> players)
{
    const int starters = Data::current().team.nbPlayers;
    // With no substitutes the bound is infinite, so sortPlayers() orders everybody by position.
    if (std::ssize(players) <= starters)
        return infinity;
    // The vector was taken by value, so this partial sort leaves the squad's own order alone. With
    // 3 starters and positions 0, 2, 5, 7 the result is 7.
    std::ranges::nth_element(players, players.begin() + starters, {}, &Player::position);
    return players[starters]->position;
}

} // namespace

void Team::init()
{
    sortPlayers();
    // weak_from_this() gives an empty link unless a shared_ptr already owns the team.
    for (const auto& player : players)
        player->team = weak_from_this();
    // If several strategies are enabled, the last in key order wins. If none is, the current one
    // stays.
    for (const auto& [key, saved] : strategies)
        if (saved->enabled)
            strategy = saved;
}

bool Team::own() const
{
    const auto home = city.lock();
    return home && home->member;
}

bool Team::isComplete() const
{
    return std::ssize(players) >= Data::current().team.nbPlayers;
}

void Team::leaveCompetitions()
{
    hcup.reset();
    // The member is cleared before the call, while the local pointer keeps the league alive until
    // releaseTeams() returns. A second call finds null and does nothing.
    if (const auto season = std::exchange(league, nullptr))
        season->releaseTeams();
}

std::shared_ptr<Player> Team::getPlayer(std::string_view playerId) const
{
    // A recruit has no id until the server names him: a message that names nobody is not about him.
    if (playerId.empty())
        return nullptr;
    const auto found = std::ranges::find(players, playerId, &Player::playerId);
    return found == players.end() ? nullptr : *found;
}

// Substitutes are listed by post, not by position, so these two compare positions rather than list order.

void Team::addPlayer(std::shared_ptr<Player> player)
{
    // For positions 0, 1, 2, a newcomer at 1 pushes the others to 2 and 3, while one at 2 or 7
    // becomes 3. The -1 gives the first player of an empty squad position 0.
    const int highest = players.empty() ? -1 : std::ranges::max(players, {}, &Player::position)->position;
    if (player->position >= highest) {
        player->position = highest + 1;
    } else {
        for (const auto& other : players)
            if (other->position >= player->position)
                ++other->position;
    }
    player->team = weak_from_this();
    players.push_back(std::move(player));
    sortPlayers();
}

void Team::removePlayer(const Player& player)
{
    // Copied first, because erasing may release the last owner of the player and leave the
    // reference dangling.
    const int vacated = player.position;
    // The match is by object, not by id, so a player who is not listed changes nothing.
    if (std::erase_if(players, [&](const auto& listed) { return listed.get() == &player; }) == 0)
        return;
    for (const auto& other : players)
        if (other->position > vacated)
            --other->position;
    sortPlayers();
}

void Team::sortPlayers(std::optional<Player::Attribute> attribute, bool descending)
{
    const double bench = firstSubstitutePosition(players);
    const auto key = [&](const std::shared_ptr<Player>& player) -> std::array<int, 4> {
        // The other three entries are 0, so players with equal attributes keep their previous
        // order through the stable sort.
        if (attribute)
            return {player->get(*attribute)};
        if (player->position < bench)
            return {0, player->position};
        // The leading 1 places substitutes after the starters' 0. Quality is negated so that the
        // best of a post comes first, and the position settles ties.
        return {1, DataTeam::postIndex(player->post), -player->quality(), player->position};
    };
    // Descending swaps the operands instead of reversing the result, which keeps ties in their
    // previous order there too.
    std::ranges::stable_sort(
        players, [&](const auto& a, const auto& b) { return descending ? key(b) < key(a) : key(a) < key(b); });
}

double Team::getAttribute(Player::Attribute attribute) const
{
    double sum = 0;
    int starters = 0;
    for (const auto& player : players) {
        if (player->isStarter()) {
            sum += player->get(attribute);
            ++starters;
        }
    }
    // Divides by the starters actually found, which can be fewer than nbPlayers when positions
    // have gaps.
    return starters > 0 ? sum / starters : notANumber;
}

int Team::caracMaxOf(int leagueLevel, bool junior, const City* city)
{
    const double bonus = junior || !city ? 0 : city->buildingValue(DataBuildings::STRATEGY, "maxCarac");
    // League level 3 with a building bonus of 5 gives 10 + 30 + 5 = 45.
    return 10 + 10 * leagueLevel + toInt32(bonus);
}

void Team::updateCaracMax()
{
    // Without a live city, caracMax keeps the value it had.
    if (const auto club = city.lock())
        caracMax = caracMaxOf(leagueLevel, junior, club.get());
}

double Team::juniorRecruitDelay() const
{
    return std::max(0.0, juniorRecruitTime - currentTime());
}

double Team::juniorNextMatchDelay() const
{
    return std::max(0.0, juniorNextMatchTime - currentTime());
}

double Team::juniorMatchCount()
{
    const double now = currentTime();
    // Each step moves the due time by one whole period, not to the present, so a part already
    // waited still counts. With 2 attempts of 5, a period of 10, a due time of 100 and the clock
    // at 115, the count becomes 4 and the next is due at 120.
    while (isSet(juniorNextMatchTimeInit) && juniorMatchCount_ < juniorMatchMax && juniorNextMatchTime <= now) {
        ++juniorMatchCount_;
        juniorNextMatchTime += juniorNextMatchTimeInit;
    }
    return juniorMatchCount_;
}

int Team::notification(const std::string& type) const
{
    // A lookup with find() does not add an entry for an unknown type.
    const auto found = notifications_.find(type);
    return found == notifications_.end() ? 0 : found->second;
}

void Team::setNotification(const std::string& type, int value)
{
    // Stored before the dispatch, so listeners that call notification() read the new value.
    notifications_[type] = value;
    signalNotification.dispatch();
}

Value Team::toJSONWithoutLeague() const
{
    // The copy is shallow: players and strategies are shared with this team, and only the copy's
    // own league pointer is cleared.
    Team copy = *this;
    copy.league.reset();
    return jsonTable().write(copy);
}

void Team::fromJSON(const Value& json, UniqueReference* ids)
{
    jsonTable().read(*this, json, ids);
    // Otherwise a refreshed opponent would field its players in the reply's order, with its former tactics.
    if (json.has("players") || json.has("strategies"))
        init();
}

const JsonTable<Team>& Team::jsonTable()
{
    // The attempts are bound to the stored field, so the table does not go through
    // juniorMatchCount() and its refill. The training cost base goes into the shared Data and
    // leaves the team untouched.
    static const JsonTable<Team> table(
        {
            {"teamId", &Team::teamId},
            {"name", &Team::name},
            {"country", &Team::country},
            {"junior", &Team::junior},
            {"starsMin", &Team::starsMin},
            {"starsMax", &Team::starsMax},
            {"caracMax", &Team::caracMax},
            {"score", &Team::score},
            {"position", &Team::position},
            {"players", &Team::players},
            {"strategies", &Team::strategies},
            {"strategy", &Team::strategy},
            {"league", &Team::league},
            {"hcup", &Team::hcup},
            {"leagueLevel", &Team::leagueLevel},
            {"juniorRecruitTime", &Team::juniorRecruitTime},
            {"juniorNextMatchTimeInit", &Team::juniorNextMatchTimeInit},
            {"juniorNextMatchTime", &Team::juniorNextMatchTime},
            {"juniorMatchMax", &Team::juniorMatchMax},
            {"testMatchCount", &Team::testMatchCount},
            {"testMatchMax", &Team::testMatchMax},
            {"testMatchFullTime", &Team::testMatchFullTime},
            {"testMatchRanking", &Team::testMatchRanking},
            {"guild", &Team::guild},
            {"juniorMatchCount", &Team::juniorMatchCount_},
            {"trainingCostBase",
             [](Team&, const Value& json, UniqueReference*) { Data::setTrainingCostBase(json.toNumber()); }},
        },
        {"teamId", "name", "country", "players", "league", "leagueLevel", "strategy", "junior"});
    return table;
}

} // namespace fc::game
