#include "server/features/Leagues.h"
#include "server/core/Refusals.h"

#include "foundation/meta/JsonTable.h"
#include "foundation/utils/ArrayUtils.h"
#include "foundation/utils/TimeUtils.h"
#include "game/data/Data.h"
#include "game/data/DataLeague.h"
#include "game/model/league/League.h"
#include "server/core/Pushes.h"
#include "server/features/Cups.h"
#include "server/features/Features.h"
#include "server/features/Teams.h"
#include "server/model/Competition.h"
#include "server/model/Economy.h"
#include "server/model/Scouting.h"

namespace fc::server {

using TimeUtils::HOUR;
using TimeUtils::MINUTE;

namespace {

constexpr int teamsPerSeason = 8;
constexpr int rankUp = 3;
constexpr int rankHCup = 4;
constexpr int liveDuration = 75;
/// A pro season begins on the hour, and takes in members until shortly before.
constexpr double shortestWait = 5 * MINUTE;
constexpr double matchdayInterval = 2 * HOUR;
constexpr double injuryChance = 0.08;
constexpr int juniorsImproved = 2;

struct Season {
    static constexpr const char* kind = "season";

    Id id = 0;
    int level = 0;
    bool junior = false;
    Table table;
    /// The bots of a junior or a local season, by their negative ids. Those of a pro season are squads.
    Record bots;

    bool isPro() const { return bots.empty(); }
    /// The pro seasons of a level, by their start.
    Index index() const { return isPro() ? Index{level, table.fixtures.front().startTime} : Index{}; }
    static const JsonTable<Season>& jsonTable()
    {
        static const auto fields = JsonTable<Season>::whole({{"level", &Season::level},
                                                             {"junior", &Season::junior},
                                                             {"table", &Season::table},
                                                             {"bots", &Season::bots}});
        return fields;
    }
};

game::League rulesOf(const Season& season)
{
    game::League rules;
    rules.rankUp = rankUp;
    // Only a pro champion skips a level.
    rules.rankDoubleUp = season.isPro() ? 1 : 0;
    const double level = season.level;
    for (const auto& [ranking, share] : {std::pair{1, 1.0}, {rankUp, 0.6}, {teamsPerSeason, 0.3}}) {
        rules.rewards.push_back({ranking,
                                 {.premium = std::floor((season.junior ? 10 : 20) * share),
                                  .money = std::floor(500 * share * std::pow(level, 3)),
                                  .trainingPoints = std::floor(100 * share * level),
                                  .recruiterPoints = std::floor(20 * share * level)}});
    }
    return rules;
}

/// From a little below the usual to a little above it, so that a season gets harder as it goes.
double botStrength(int bot)
{
    return 0.8 + 0.045 * bot;
}

void startLocalSeason(World& world, Squad& squad)
{
    Season& season = world.create<Season>();
    season.level = squad.team->leagueLevel;
    season.junior = squad.team->junior;
    season.table.teamIds = {squad.id};
    for (int place = 1; place < teamsPerSeason; ++place) {
        Squad bot{.id = -world.nextId()};
        bot.team->junior = season.junior;
        Scouting::makeBot(world, bot, season.level, botStrength(game::DataLeague::matchday(0, place, teamsPerSeason)));
        season.bots.set(std::to_string(bot.id), bot.publicJSON());
        season.table.teamIds.push_back(bot.id);
    }
    season.table.schedule(world);
    for (Fixture& fixture : season.table.fixtures)
        fixture.duration = fixture.involves(squad.id) ? liveDuration : 0;
    squad.seasonId = season.id;
}

void startProSeason(World& world, Squad& squad)
{
    Season& season = world.create<Season>();
    season.level = squad.team->leagueLevel;
    season.table.teamIds = {squad.id};
    for (int place = 1; place < teamsPerSeason; ++place) {
        Squad& bot = world.create<Squad>();
        Scouting::makeBot(world, bot, season.level, botStrength(place - 1));
        season.table.teamIds.push_back(bot.id);
    }
    season.table.schedule(world, std::ceil((world.now + shortestWait) / HOUR) * HOUR, matchdayInterval);
    squad.seasonId = season.id;
}

bool takeBotsPlace(World& world, Season& season, Squad& squad)
{
    auto& teamIds = season.table.teamIds;
    const auto place = std::ranges::find_if(teamIds, [&](Id id) { return world.get<Squad>(id).memberId == 0; });
    if (place == teamIds.end())
        return false;
    for (Fixture& fixture : season.table.fixtures)
        for (Id* side : {&fixture.dom, &fixture.ext})
            *side = *side == *place ? squad.id : *side;
    world.erase<Squad>(std::exchange(*place, squad.id));
    squad.seasonId = season.id;
    return true;
}

Season& seasonOf(Request& request)
{
    if (request.squad().seasonId == 0) {
        Leagues::join(request.world, request.squad());
        // The season may start with a read, which the member's other devices, showing the club without one, hear of
        // as of any change.
        pushToOthers(request.world, request.member().id, request.member().sid, "club");
    }
    return request.world.get<Season>(request.squad().seasonId);
}

Fixture& liveFixtureOf(Request& request)
{
    auto& fixtures = seasonOf(request).table.fixtures;
    const auto fixture = std::ranges::find(fixtures, request.id("matchId"), &Fixture::id);
    require(fixture != fixtures.end() && fixture->duration > 0 && !fixture->played(), refusals::MATCH_NOT_FOUND);
    return *fixture;
}

Value startLive(Request& request)
{
    World& world = request.world;
    Squad& squad = request.squad();
    squad.playingId = liveFixtureOf(request).id;
    const bool force = request.flag("force");

    squad.refillAttempts(world.now + (force ? 0 : grace));
    if (squad.attempts == Squad::maxAttempts)
        squad.nextAttemptTime = world.now + Squad::attemptPeriod;
    if (squad.attempts > 0) {
        --squad.attempts;
    } else {
        require(force, refusals::NO_ATTEMPT);
        Economy::spend(request.member(), game::Currency::PREMIUM,
                       game::Data::current().timeSelling.match(squad.nextAttemptTime - world.now));
        squad.nextAttemptTime = world.now + Squad::attemptPeriod;
    }
    squad.playingAttempt = world.nextId();
    Record reply = Teams::attemptsJSON(world, squad);
    reply.set("premium", request.member().premium);
    reply.set("attempt", squad.playingAttempt);
    return reply;
}

/// A few of the starters learn something in every match, each at what he does best.
void improveJuniors(Request& request, Record& reply)
{
    const Squad& squad = request.squad();
    const auto best = [](game::Player& player) -> int& {
        return player.attack > player.defense ? player.attack : player.defense;
    };
    auto learners = ArrayUtils::filter(squad.team->players, [&](const auto& player) {
        return player->isStarter() && best(*player) < Teams::caracMax(request.member(), squad);
    });
    if (learners.empty())
        return reply.set("juniorMax", true);
    ArrayUtils::shuffle(learners, [&] {
        return request.world.random();
    }).resize(std::min<std::size_t>(learners.size(), juniorsImproved));
    for (const auto& player : learners) {
        int& rating = best(*player);
        ++rating;
        reply.slot("players").push(
            Record{{"playerId", player->playerId}, {&rating == &player->attack ? "attack" : "defense", 1}});
    }
}

/// Only a match that was started pays, and only once.
void rewardLiveMatch(Request& request, const Fixture& fixture, bool won, Record& reply)
{
    Squad& squad = request.squad();
    if (std::exchange(squad.playingId, 0) != fixture.id)
        return;
    const double points = (won ? 15 : 5) * squad.team->leagueLevel;
    Economy::credit(request.member(), {.trainingPoints = points});
    reply.set("trainingPoints", points);
    if (squad.team->junior)
        improveJuniors(request, reply);
}

Value loseLive(Request& request)
{
    Squad& squad = request.squad();
    const Fixture& fixture = liveFixtureOf(request);
    // A device whose host failed reports the loss again after its next login, though the first report may have come;
    // a report of a match that was not under way must not put the next attempt off again. Nor may it end the same
    // fixture started again meanwhile on another device, whose result would then be refused.
    const bool otherAttempt = request.has("attempt") && request.id("attempt") != squad.playingAttempt;
    if (squad.playingId != fixture.id || otherAttempt) {
        // The wait told is the one still to come, though attempts have come back since the last that was stored.
        squad.refillAttempts(request.world.now);
        Record reply = Teams::attemptsJSON(request.world, squad);
        reply.set("juniorNextMatchTime", squad.nextAttemptTime);
        return reply;
    }
    // The client takes the wait in this reply for the length of every later one, so it must be a whole period.
    squad.refillAttempts(request.world.now);
    squad.nextAttemptTime = request.world.now + Squad::attemptPeriod;
    Record reply = Teams::attemptsJSON(request.world, squad);
    reply.set("juniorNextMatchTime", squad.nextAttemptTime);
    rewardLiveMatch(request, fixture, false, reply);
    return reply;
}

Value saveResults(Request& request)
{
    World& world = request.world;
    Squad& squad = request.squad();
    Season& season = seasonOf(request);
    Record reply = Teams::attemptsJSON(world, squad);
    bool hasPlayed = false;
    for (const Report& report : reportsOf(request)) {
        // The first report of a fixture wins, and one may still come for a season that has ended.
        const auto fixture = std::ranges::find(season.table.fixtures, report.matchId, &Fixture::id);
        if (fixture == season.table.fixtures.end() || fixture->played())
            continue;
        hasPlayed |= fixture->involves(squad.id);
        if (season.isPro()) {
            recordTimedResult(world, request.member(), *fixture, Fixture::league, report);
            continue;
        }
        fixture->record(report);
        if (fixture->involves(squad.id)) {
            // Otherwise a season could be won without using an attempt.
            require(squad.playingId == fixture->id, refusals::MATCH_NOT_STARTED);
            rewardLiveMatch(request, *fixture, fixture->winner() == squad.id, reply);
        }
    }
    if (hasPlayed && season.isPro() && world.random() < injuryChance)
        Leagues::injure(world, squad);
    reply.set("league", Leagues::seasonJSON(world, request.member(), squad));
    return reply;
}

/// The client ends a season when its last fixture is played, while the scores of others may still wait in a batch. The
/// same seeds give the same scores here.
void playOutstanding(Request& request, Season& season)
{
    World& world = request.world;
    for (Fixture& fixture : season.table.fixtures) {
        if (fixture.played())
            continue;
        require(fixture.duration == 0 && fixture.startTime <= world.now + grace, refusals::LEAGUE_NOT_FINISHED);
        if (season.isPro())
            playTimed(world, request.member(), fixture, Fixture::league);
        else
            fixture.record(
                simulate(fixture, season.bots[std::to_string(fixture.dom)], season.bots[std::to_string(fixture.ext)]));
    }
}

/// A season goes when its last member has left it.
void leave(World& world, const Season& season, Squad& squad)
{
    squad.seasonId = 0;
    const auto squads = ArrayUtils::filter(season.table.teamIds, [](Id id) { return id > 0; });
    if (std::ranges::any_of(squads, [&](Id id) { return world.get<Squad>(id).seasonId == season.id; }))
        return;
    for (const Id id : squads)
        if (world.get<Squad>(id).memberId == 0)
            world.erase<Squad>(id);
    forgetReplays(world, season.table.fixtures);
    world.erase<Season>(season.id);
}

/// The limits that a season's end changes, and the season that the team now plays.
Record nextSeasonJSON(World& world, const Member& member, Squad& squad, Value cup, Value cupReward)
{
    Record limits = Teams::attemptsJSON(world, squad);
    limits.set("caracMax", Teams::caracMax(member, squad));
    limits.set("leagueLevel", squad.team->leagueLevel);
    return Record{{"team", std::move(limits)},
                  {"hcup", std::move(cup)},
                  {"hcupReward", std::move(cupReward)},
                  {"league", Leagues::seasonJSON(world, member, squad)}};
}

Value endSeason(Request& request)
{
    World& world = request.world;
    Member& member = request.member();
    Squad& squad = request.squad();
    // Another device of the member has ended that season already, and the team plays the next one, which this request
    // is not about: ending it would be refused as unfinished, or would end a season whose fixtures all came due
    // meanwhile. The device takes the season as it is, and the cup that the end there may have brought.
    if (request.has("leagueId") && request.id("leagueId") != squad.seasonId) {
        seasonOf(request);
        return tooLate(nextSeasonJSON(world, member, squad, Cups::cupJSON(world, member, squad), {}));
    }
    Season& season = seasonOf(request);
    playOutstanding(request, season);

    const game::League rules = rulesOf(season);
    const int rank = season.table.rankOf(squad.id);
    Economy::credit(member, rules.getReward(rank).value_or(game::Reward()));
    squad.team->leagueLevel += rules.getPromotion(rank);
    if (!season.junior)
        member.addRecord("league", rank, season.level, world.now);

    Value cup, cupReward;
    if (season.isPro() && rank <= rankHCup) {
        // Leaving a cup is a tap that a player may never make: one that is over must not keep him out of the next.
        if (const auto paid = Cups::leaveIfOut(world, member, squad))
            cupReward = JSONUtils::toJSON(*paid);
        if (squad.cupId == 0) {
            Cups::enter(world, squad, season.level);
            cup = Cups::cupJSON(world, member, squad);
        }
    }
    leave(world, season, squad);
    Leagues::join(world, squad);

    return nextSeasonJSON(world, member, squad, std::move(cup), std::move(cupReward));
}

Value getSeason(Request& request)
{
    // A team without a season joins one; otherwise both are only read.
    if (request.readSquad().seasonId == 0)
        seasonOf(request);
    return Leagues::seasonJSON(request.world, request.readMember(), request.readSquad());
}

} // namespace

/// A starter is hurt, if a fit substitute can take his place.
void Leagues::injure(World& world, Squad& squad)
{
    const auto fit = [&](bool starters) {
        return ArrayUtils::filter(squad.team->players, [&](const auto& player) {
            return player->isStarter() == starters && player->injuryTime.value_or(0) <= world.now;
        });
    };
    const auto starters = fit(true), bench = fit(false);
    if (starters.empty() || bench.empty())
        return;
    game::Player& hurt = *world.pick(starters);
    const auto samePost = std::ranges::find(bench, hurt.post, &game::Player::post);
    game::Player& substitute = samePost != bench.end() ? **samePost : *bench.back();
    hurt.injuryTime = world.now + world.randomInt(2, 12) * HOUR;
    std::swap(hurt.position, substitute.position);
    squad.team->sortPlayers();
    squad.injuredId = std::stoll(hurt.playerId);
    squad.substituteId = std::stoll(substitute.playerId);
    // Only what has changed, so that the message undoes no training that is still on its way here.
    push(world, squad.memberId, "player.injury",
         Record{{"player",
                 Record{{"playerId", hurt.playerId}, {"position", hurt.position}, {"injuryTime", hurt.injuryTime}}},
                {"swap", Record{{"playerId", substitute.playerId}, {"position", substitute.position}}}});
}

void Leagues::join(World& world, Squad& squad)
{
    if (squad.team->junior || squad.team->leagueLevel < levelPro)
        return startLocalSeason(world, squad);
    for (Season* season :
         world.select<Season>({.group = squad.team->leagueLevel, .from = world.now + shortestWait, .descending = true}))
        if (takeBotsPlace(world, *season, squad))
            return;
    startProSeason(world, squad);
}

std::vector<Id> Leagues::dueFixtures(World& world, const Squad& squad)
{
    std::vector<Id> due;
    if (const Season* season = world.find<const Season>(squad.seasonId))
        for (const Fixture& fixture : season->table.fixtures)
            if (fixture.involves(squad.id) && isDue(world, fixture))
                due.push_back(fixture.id);
    return due;
}

void Leagues::addOpponents(World& world, const Squad& squad, Opponents& opponents)
{
    if (const Season* season = world.find<const Season>(squad.seasonId))
        for (const Fixture& fixture : season->table.fixtures)
            addOpponent(opponents, fixture, squad.id);
}

Value Leagues::seasonJSON(World& world, const Member& member, const Squad& squad)
{
    const Season* season = world.find<const Season>(squad.seasonId);
    if (!season)
        return {};
    Opponents opponents;
    addOpponents(world, squad, opponents);
    Value json = season->table.publicJSON(Fixture::league, [&](Id id) {
        return id > 0 ? describeTeam(world, member, id, opponents) : season->bots[std::to_string(id)];
    });
    const game::League rules = rulesOf(*season);
    for (const auto& bracket : rules.rewards)
        json.slot("rewards").push(Record{{"ranking", bracket.ranking}, {"reward", JSONUtils::toJSON(bracket.reward)}});
    // Named, so that an end sent late from another device of the member cannot end the next season.
    json.set("leagueId", std::to_string(season->id));
    json.set("level", season->level);
    json.set("junior", season->junior);
    json.set("local", !season->isPro() && !season->junior);
    json.set("levelPro", levelPro);
    json.set("rankUp", rules.rankUp);
    json.set("rankDoubleUp", rules.rankDoubleUp);
    json.set("rankHCup", season->isPro() ? rankHCup : 0);
    return json;
}

void addLeagues(Routes& routes)
{
    routes.add("GET /league", getSeason);
    routes.add("POST /league/matchs", saveResults);
    routes.add("POST /league/matchs/start", startLive);
    routes.add("POST /league/matchs/loss", loseLive);
    routes.add("POST /league/end", endSeason);
    routes.add("GET /matchs", [](Request& request) { return replayOf(request.world, request.id("matchId")); });
}

} // namespace fc::server
