#include "server/features/Cups.h"
#include "server/core/Refusals.h"

#include "foundation/meta/JsonTable.h"
#include "foundation/utils/TimeUtils.h"
#include "server/features/Features.h"
#include "server/model/Competition.h"
#include "server/model/Economy.h"
#include "server/model/Scouting.h"

namespace fc::server {

namespace {

constexpr int groupCount = 4;
constexpr int groupSize = 4;
constexpr double firstWait = 15 * TimeUtils::MINUTE;
constexpr double roundInterval = TimeUtils::HOUR;

struct Cup {
    static constexpr const char* kind = "cup";

    Id id = 0;
    int level = 0;
    std::vector<Table> groups;
    /// The knockout fixtures drawn so far, stage after stage.
    std::vector<Fixture> knockout;

    std::vector<Fixture*> fixtures()
    {
        std::vector<Fixture*> all;
        for (Table& group : groups)
            for (Fixture& fixture : group.fixtures)
                all.push_back(&fixture);
        for (Fixture& fixture : knockout)
            all.push_back(&fixture);
        return all;
    }

    static const JsonTable<Cup>& jsonTable()
    {
        static const auto table =
            JsonTable<Cup>::whole({{"level", &Cup::level}, {"groups", &Cup::groups}, {"knockout", &Cup::knockout}});
        return table;
    }
};

/// A stage is named by the number of its fixtures, and 0 stands for having won the final.
game::Reward rewardOf(const Cup& cup, int stage)
{
    const double share = stage == 0 ? 1 : 0.5 / stage;
    return {.premium = std::floor(80 * share),
            .money = std::floor(1000 * share * std::pow(cup.level, 3)),
            .trainingPoints = std::floor(200 * share * cup.level),
            .recruiterPoints = std::floor(60 * share * cup.level)};
}

/// Those who go on, in pairs. Each group's winner meets the runner-up of the group from the other end.
std::vector<Id> qualified(const Cup& cup)
{
    std::vector<Id> teams;
    if (cup.knockout.empty()) {
        for (std::size_t i = 0; i < cup.groups.size(); ++i) {
            teams.push_back(cup.groups[i].standings()[0].teamId);
            teams.push_back(cup.groups[cup.groups.size() - 1 - i].standings()[1].teamId);
        }
    }
    for (const Fixture& fixture : cup.knockout)
        if (fixture.step == cup.knockout.back().step)
            teams.push_back(fixture.winner());
    return teams;
}

void drawNextRound(World& world, Cup& cup)
{
    const auto fixtures = cup.fixtures();
    if (!std::ranges::all_of(fixtures, &Fixture::played))
        return;
    const double startTime = fixtures.back()->startTime + roundInterval;
    const std::vector<Id> teams = qualified(cup);
    const int stage = static_cast<int>(teams.size()) / 2;
    for (int i = 0; i < stage; ++i)
        cup.knockout.push_back(Fixture::draw(world, teams[2 * i], teams[2 * i + 1], stage, startTime));
}

Value getCup(Request& request)
{
    // The client may ask just after it has left.
    const Value cup = Cups::cupJSON(request.world, request.member(), request.squad());
    return cup.isRecord() ? cup : Record();
}

Value saveResults(Request& request)
{
    const auto reports = reportsOf(request);
    Cup* cup = request.world.find<Cup>(request.squad().cupId);
    // Another device of the member has left the cup already: the scores change nothing, and the device reads the club
    // as it is, with what leaving paid there.
    if (!cup)
        return tooLate();
    for (const Report& report : reports) {
        const auto fixtures = cup->fixtures();
        const auto found = std::ranges::find(fixtures, report.matchId, &Fixture::id);
        if (found == fixtures.end() || (*found)->played())
            continue;
        require(report.scoreDom != report.scoreExt || cup->knockout.empty());
        recordTimedResult(request.world, request.member(), **found, Fixture::cup, report);
    }
    drawNextRound(request.world, *cup);
    return Record{{"hcup", getCup(request)}};
}

/// Gives what it paid: nothing for a team that went out in the groups.
game::Reward payAndRecord(World& world, Member& member, const Cup& cup)
{
    const auto last = std::find_if(cup.knockout.rbegin(), cup.knockout.rend(),
                                   [&](const Fixture& fixture) { return fixture.involves(member.id); });
    if (last == cup.knockout.rend())
        return {};
    const int stage = last->step == 1 && last->winner() == member.id ? 0 : last->step;
    const game::Reward reward = rewardOf(cup, stage);
    Economy::credit(member, reward);
    member.addRecord("hcup", stage + 1, cup.level, world.now);
    return reward;
}

/// Pays the stage that the team reached, and lets the cup go with its bots and its replays.
game::Reward close(World& world, Member& member, Squad& squad, Cup& cup)
{
    squad.cupId = 0;
    const game::Reward paid = payAndRecord(world, member, cup);
    for (const Table& group : cup.groups) {
        forgetReplays(world, group.fixtures);
        for (const Id id : group.teamIds)
            if (id != squad.id)
                world.erase<Squad>(id);
    }
    forgetReplays(world, cup.knockout);
    world.erase<Cup>(cup.id);
    return paid;
}

/// Plays every fixture that is due, as the device has done or will, and draws the rounds that they complete.
void playDue(World& world, const Member& member, Cup& cup)
{
    std::size_t drawn = 0;
    do {
        drawn = cup.knockout.size();
        for (Table& group : cup.groups)
            for (Fixture& fixture : group.fixtures)
                if (isDue(world, fixture))
                    playTimed(world, member, fixture, Fixture::cup);
        for (Fixture& fixture : cup.knockout)
            if (isDue(world, fixture))
                playTimed(world, member, fixture, Fixture::cup, true);
        drawNextRound(world, cup);
    } while (cup.knockout.size() != drawn);
}

/// Nothing is left for the team to play, and no draw can bring it more.
bool isOut(Cup& cup, Id teamId)
{
    const auto toPlay = [&](const Fixture* fixture) { return fixture->involves(teamId) && !fixture->played(); };
    if (std::ranges::any_of(cup.fixtures(), toPlay) || cup.knockout.empty())
        return false;
    const auto last = std::find_if(cup.knockout.rbegin(), cup.knockout.rend(),
                                   [&](const Fixture& fixture) { return fixture.involves(teamId); });
    return last == cup.knockout.rend() || last->winner() != teamId || last->step == 1;
}

Value quit(Request& request)
{
    World& world = request.world;
    Squad& squad = request.squad();
    // Another device of the member has left that cup already, perhaps at the end of a season, and the team may be in
    // the next one, which this request is not about.
    if (request.has("hcupId") && request.id("hcupId") != squad.cupId)
        return tooLate();
    Cup& cup = world.get<Cup>(squad.cupId);
    // A fixture that is due may have been played on the device, with its score still in a batch, and the round that
    // it ends may bring the team its next fixture. Leaving a cup that the team is still in would throw away what it
    // can still win, the final above all, for the reward of a stage that it has passed.
    for (const Fixture* fixture : cup.fixtures())
        require(fixture->played() || !fixture->involves(squad.id) || isDue(world, *fixture),
                refusals::CUP_NOT_FINISHED);
    playDue(world, request.member(), cup);
    require(isOut(cup, squad.id), refusals::CUP_NOT_FINISHED);
    close(world, request.member(), squad, cup);
    return Record();
}

} // namespace

void Cups::enter(World& world, Squad& squad, int level)
{
    Cup& cup = world.create<Cup>();
    cup.level = level;
    cup.groups.resize(groupCount);
    cup.groups.front().teamIds = {squad.id};
    for (Table& group : cup.groups) {
        while (group.teamIds.size() < groupSize) {
            Squad& bot = world.create<Squad>();
            Scouting::makeBot(world, bot, level, world.random(0.88, 1.12));
            group.teamIds.push_back(bot.id);
        }
    }
    for (Table& group : cup.groups)
        group.schedule(world, world.now + firstWait, roundInterval);
    squad.cupId = cup.id;
}

std::optional<game::Reward> Cups::leaveIfOut(World& world, Member& member, Squad& squad)
{
    Cup* cup = world.find<Cup>(squad.cupId);
    if (!cup)
        return std::nullopt;
    playDue(world, member, *cup);
    if (!isOut(*cup, squad.id))
        return std::nullopt;
    return close(world, member, squad, *cup);
}

std::vector<Id> Cups::dueFixtures(World& world, const Squad& squad)
{
    std::vector<Id> due;
    if (Cup* cup = world.find<Cup>(squad.cupId))
        for (const Fixture* fixture : cup->fixtures())
            if (fixture->involves(squad.id) && isDue(world, *fixture))
                due.push_back(fixture->id);
    return due;
}

void Cups::addOpponents(World& world, const Squad& squad, Opponents& opponents)
{
    if (Cup* cup = world.find<Cup>(squad.cupId))
        for (const Fixture* fixture : cup->fixtures())
            addOpponent(opponents, *fixture, squad.id);
}

Value Cups::cupJSON(World& world, const Member& member, const Squad& squad)
{
    const Cup* cup = world.find<const Cup>(squad.cupId);
    if (!cup)
        return {};
    Opponents opponents;
    addOpponents(world, squad, opponents);
    Value::List groups, knockout;
    for (const Table& group : cup->groups)
        groups.push_back(
            group.publicJSON(Fixture::cup, [&](Id id) { return describeTeam(world, member, id, opponents); }));
    for (const Fixture& fixture : cup->knockout)
        knockout.push_back(fixture.publicJSON(Fixture::cup));
    Record rewards;
    for (int stage = 0; stage <= groupCount; stage = std::max(1, 2 * stage))
        rewards.set(std::to_string(stage), JSONUtils::toJSON(rewardOf(*cup, stage)));
    return Record{{"hcupId", std::to_string(cup->id)},
                  {"level", cup->level},
                  {"leagues", std::move(groups)},
                  {"cup", std::move(knockout)},
                  {"rewards", std::move(rewards)}};
}

void addCups(Routes& routes)
{
    routes.add("GET /hcup", getCup);
    routes.add("DELETE /hcup", quit);
    routes.add("POST /hcup/matchs", saveResults);
}

} // namespace fc::server
