#include "server/features/Teams.h"
#include "server/core/Refusals.h"

#include "foundation/utils/ArrayUtils.h"
#include "foundation/utils/StringUtils.h"
#include "foundation/utils/TimeUtils.h"
#include "game/data/Data.h"
#include "server/features/Cups.h"
#include "server/features/Features.h"
#include "server/features/Ladder.h"
#include "server/features/Leagues.h"
#include "server/model/Competition.h"
#include "server/model/Economy.h"
#include "server/model/Scouting.h"

#include <set>

namespace fc::server {

using game::Currency;
using game::DataBuildings;

namespace {

constexpr int substitutes = 3;
/// The tutorial trains the keeper's defence and the striker's attack from here to 10.
constexpr int lessonRating = 7;
constexpr int rankingLength = 50;
constexpr std::size_t mostTeamsAsked = 32;

Squad& foundSquad(World& world, const Member& member, Id id, bool junior)
{
    Squad& squad = world.create<Squad>(id);
    squad.memberId = member.id;
    squad.ranked = !junior;
    game::Team& team = *squad.team;
    team.name = member.pseudo;
    team.country = member.country;
    team.junior = junior;
    team.leagueLevel = 1;
    Scouting::recruitSquad(world, squad, Scouting::usualRating(1), substitutes);
    return squad;
}

Value getTeams(Request& request)
{
    const Member& member = request.readMember();
    const auto ids = request.ids(request.has("teamId") ? "teamId" : "teamIds");
    require(ids.size() <= mostTeamsAsked);
    // Most reads are of the member's own team, which needs no opponents, nor his season read for them.
    std::optional<Opponents> opponents;
    Record teams;
    for (const Id id : ids) {
        const Squad* squad = request.world.find<const Squad>(id);
        if (!squad)
            continue;
        if (squad->memberId == member.id) {
            teams.set(std::to_string(id), Teams::ownJSON(request.world, member, *squad));
            continue;
        }
        if (!opponents)
            opponents = Teams::opponentsOf(request.world, member);
        teams.set(std::to_string(id), describeTeam(request.world, member, id, *opponents));
    }
    return teams;
}

Value ranking(Request& request)
{
    World& world = request.world;
    Ladder::populate(world);
    const Squad& own = world.get<const Squad>(request.member().id);
    const auto best =
        world.select<const Squad>({.group = Squad::rankedGroup, .descending = true, .limit = rankingLength});

    const Opponents opponents = Teams::opponentsOf(world, request.member());
    Value::List list;
    const auto add = [&](const Squad& squad, int position) {
        list.push_back(describeTeam(world, request.member(), squad.id, opponents));
        list.back().set("position", position);
        list.back().set("score", squad.score());
    };
    for (const Squad* squad : best)
        add(*squad, static_cast<int>(list.size()) + 1);
    if (!ArrayUtils::contains(best, &own))
        add(own, world.count<Squad>({.group = Squad::rankedGroup, .from = static_cast<double>(own.score())}));
    return Record{{"list", std::move(list)}};
}

/// A batch holds the changes of a few seconds, and another device of the member may have sold a player, reached the
/// cap or spent the points meanwhile. What the club can still take is taken, and `refused` names the others with the
/// first refusal, so that the device undoes only those.
class Batch {
public:
    template <typename Item>
    void tryItem(const Item& item, const std::function<void()>& apply)
    {
        try {
            apply();
        } catch (const Err& error) {
            if (refused_.empty())
                firstRefusal_ = error;
            refused_.push_back(item);
        }
    }

    Value reply() const
    {
        if (refused_.empty())
            return Record();
        return Record{{"refused", refused_},
                      {"refusal", Record{{"message", firstRefusal_.message}, {"params", firstRefusal_.params()}}}};
    }

private:
    Value::List refused_;
    Err firstRefusal_;
};

Value train(Request& request)
{
    Squad& squad = request.squad();
    Batch batch;
    for (const auto& training : StringUtils::split(request.text("trainings", 32768), ",")) {
        const auto parts = StringUtils::split(training, ":");
        // A malformed item is no change of the club's, and refuses the whole.
        require(parts.size() == 2 && (parts[1] == "a" || parts[1] == "d"));
        const Id playerId = Request::checkedId(parts[0]);
        // Each item is checked before it changes anything, so a refused one leaves nothing behind.
        batch.tryItem(training, [&] {
            game::Player& player = *squad.player(playerId);
            int& rating = parts[1] == "a" ? player.attack : player.defense;
            require(rating < Teams::caracMax(request.member(), squad), refusals::TRAINING_MAX);
            Economy::spend(request.member(), Currency::TRAINING, player.trainingCost());
            ++rating;
            ++player.trainings;
        });
    }
    return batch.reply();
}

Value heal(Request& request)
{
    Batch batch;
    for (const Id id : request.ids("playerIds"))
        batch.tryItem(std::to_string(id), [&] {
            game::Player& player = *request.squad().player(id);
            const double remaining = std::max(0.0, player.injuryTime.value_or(0) - request.world.now);
            Economy::spend(request.member(), Currency::HEALS, std::ceil(remaining / TimeUtils::HOUR));
            player.injuryTime.reset();
        });
    return batch.reply();
}

// Injuries are not looked at: a swap may overtake the batch that heals its player.
Value swapPlayers(Request& request)
{
    Squad& squad = request.squad();
    Id firstId = request.id("playerId1"), secondId = request.id("playerId2");
    require(firstId != secondId, refusals::BAD_PLAYER_ID);
    // The game moves no player whom it knows to be hurt, so a swap that names the last one was made before it heard of
    // his injury, from the place that his substitute has taken since; the game puts them where this leaves them when
    // the news comes. One of the two of them has been done already, by the injury.
    const auto injured =
        std::ranges::find(squad.team->players, std::to_string(squad.injuredId), &game::Player::playerId);
    if (injured != squad.team->players.end() && (*injured)->injuryTime.value_or(0) > request.world.now + grace) {
        if (std::set{firstId, secondId} == std::set{squad.injuredId, squad.substituteId})
            return Record();
        for (Id* named : {&firstId, &secondId})
            if (*named == squad.injuredId)
                *named = squad.substituteId;
    }
    const auto first = squad.player(firstId), second = squad.player(secondId);
    std::swap(first->position, second->position);
    squad.team->sortPlayers();
    return Record();
}

Value sell(Request& request)
{
    Squad& squad = request.squad();
    require(!squad.team->junior, refusals::JUNIOR_TEAM);
    const auto player = squad.player(request.id("playerId"));
    // Other members simulate fixtures with this team.
    require(std::ssize(squad.team->players) > game::Data::current().team.nbPlayers, refusals::TOO_FEW_PLAYERS);
    Teams::letGo(request.world, squad, *player);
    Economy::credit(request.member(), {.recruiterPoints = static_cast<double>(player->sellPrice)});
    return Record();
}

Value saveStrategy(Request& request)
{
    request.text("name", 32);
    const Value given = request.json("strategy", 1024);
    require(given.isRecord());
    // A device names only what the player changed there: what another device of the club chose meanwhile stays.
    game::Strategy strategy = *request.squad().team->strategy;
    if (given.has("formation")) {
        require(ArrayUtils::contains(
            std::vector(game::DataStrategy::formations.begin(), game::DataStrategy::formations.end()),
            given["formation"].text()));
        strategy.formation = given["formation"].text();
    }
    for (const auto& [name, slider] :
         {std::pair{"passSpeed", &game::Strategy::passSpeed}, std::pair{"dribbleRate", &game::Strategy::dribbleRate},
          std::pair{"kickDistance", &game::Strategy::kickDistance},
          std::pair{"markingRange", &game::Strategy::markingRange}})
        if (given.has(name))
            strategy.*slider = Request::checkedNumber(given[name], 0, 1);
    *request.squad().team->strategy = strategy;
    return Record();
}

/// Takes the junior out of his team, and gives a newcomer his post.
Value replaceJunior(World& world, Squad& juniors, const game::Player& leaving)
{
    const auto newcomer = Scouting::newPlayer(world, leaving.post,
                                              Scouting::usualRating(juniors.team->leagueLevel) * world.random(0.6, 0.9),
                                              juniors.team.get(), true);
    Teams::letGo(world, juniors, leaving);
    juniors.sign(newcomer);
    return playerJSON(*newcomer);
}

Value recruit(Request& request)
{
    World& world = request.world;
    Member& member = request.member();
    Squad& first = world.get<Squad>(member.id);
    Squad& juniors = world.get<Squad>(member.juniorId);
    const auto player = juniors.player(request.id("playerId"));
    require(member.city.getNbInstances(DataBuildings::STRATEGY) > 0, refusals::STRATEGY_REQUIRED);
    if (first.recruitTime > world.now + grace)
        throw Err(refusals::RECRUIT_WAIT, Record{{"time", first.recruitTime - world.now}});

    const Value newcomer = replaceJunior(world, juniors, *player);
    player->playerId = std::to_string(world.nextId());
    player->position = first.team->players.empty() ? 0 : first.team->players.back()->position + 1;
    first.team->addPlayer(player);
    first.recruitTime = world.now + member.city.juniorRecruitPeriod();
    return Record{{"newPlayerId", player->playerId}, {"juniorRecruitTime", first.recruitTime}, {"player", newcomer}};
}

Value dismiss(Request& request)
{
    Squad& juniors = request.world.get<Squad>(request.member().juniorId);
    const auto player = juniors.player(request.id("playerId"));
    return Record{{"player", replaceJunior(request.world, juniors, *player)}};
}

} // namespace

void Teams::found(World& world, Member& member)
{
    const Squad& first = foundSquad(world, member, member.id, false);
    first.team->players.front()->defense = lessonRating;
    first.team->players.at(game::Data::current().team.nbPlayers - 1)->attack = lessonRating;

    Squad& juniors = foundSquad(world, member, 0, true);
    member.juniorId = juniors.id;
    Leagues::join(world, juniors);
}

void Teams::letGo(World& world, Squad& squad, const game::Player& player)
{
    std::vector<Id> due = Leagues::dueFixtures(world, squad);
    for (const Id id : Cups::dueFixtures(world, squad))
        due.push_back(id);
    keepLeaver(world, squad.id, due, player);
    squad.team->removePlayer(player);
}

int Teams::caracMax(const Member& member, const Squad& squad)
{
    return game::Team::caracMaxOf(squad.team->leagueLevel, squad.team->junior, &member.city);
}

Record Teams::attemptsJSON(const World& world, const Squad& squad)
{
    const Squad::Attempts attempts = squad.attemptsAt(world.now);
    return {{"juniorMatchCount", attempts.left},
            {"juniorMatchMax", Squad::maxAttempts},
            {"juniorNextMatchTime", attempts.left < Squad::maxAttempts ? attempts.nextTime : 0}};
}

Opponents Teams::opponentsOf(World& world, const Member& member)
{
    Opponents opponents;
    for (const Id id : {member.id, member.juniorId})
        if (const Squad* squad = id != 0 ? world.find<const Squad>(id) : nullptr) {
            Leagues::addOpponents(world, *squad, opponents);
            Cups::addOpponents(world, *squad, opponents);
        }
    return opponents;
}

Value Teams::ownJSON(const World& world, const Member& member, const Squad& squad)
{
    Value team = squad.publicJSON();
    for (const auto& [key, value] : attemptsJSON(world, squad))
        team.set(key, value);
    team.set("juniorNextMatchTimeInit", Squad::attemptPeriod);
    team.set("juniorRecruitTime", squad.recruitTime);
    team.set("caracMax", caracMax(member, squad));
    team.set("strategies", Record{{squad.team->strategy->name, team["strategy"]}});
    return team;
}

void addTeams(Routes& routes)
{
    routes.add("GET /teams", getTeams);
    routes.add("GET /teams/ranking", ranking);
    routes.add("GET /records", [](Request& request) { return request.member().records; });
    routes.add("POST /players/train", train);
    routes.add("POST /players/heal", heal);
    routes.add("POST /players/swap", swapPlayers);
    routes.add("POST /players/sell", sell);
    routes.add("POST /strategies", saveStrategy);
    routes.add("POST /juniors/recruit", recruit);
    routes.add("DELETE /juniors", dismiss);
}

} // namespace fc::server
