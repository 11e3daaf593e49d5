/*
 * Ranks teams on one ladder, stored as a rung for each place, and pays members training points for
 * the time they hold a place. The ladder is filled with bots at its first use, and a member joins
 * at the bottom when he first reads it or reports a challenge. A won challenge swaps two teams
 * between their rungs. A member keeps a copy of his rank that must match his rung, so his moves go
 * through place(), which settles his earnings at the old rank first.
 */
#include "server/features/Ladder.h"
#include "server/core/Refusals.h"

#include "foundation/meta/JsonTable.h"
#include "foundation/utils/TimeUtils.h"
#include "server/features/Features.h"
#include "server/features/Teams.h"
#include "server/model/Competition.h"
#include "server/model/Economy.h"
#include "server/model/Scouting.h"

namespace fc::server {

using TimeUtils::HOUR;

namespace {

constexpr int standingBots = 60;
constexpr int botsPerLevel = 5;
constexpr int mostChallenges = 5;
constexpr double challengePeriod = HOUR / 4;
constexpr int podium = 3;
/// How many places above and below their own a member sees.
constexpr int reachUp = 5;
constexpr int reachDown = 2;

/// Training points an hour, for the places down to each threshold.
constexpr std::array<std::pair<int, double>, 7> hourlyRewards{
    {{1, 200}, {3, 150}, {10, 100}, {25, 50}, {45, 25}, {60, 10}, {1000000, 5}}};

/// A place on the ladder, whose id is its rank.
struct Rung {
    static constexpr const char* kind = "rung";

    Id id = 0;
    // The squad on this place, a bot's or a member's. A member's squad shares his id, which is how
    // place() finds him.
    Id teamId = 0;

    static const JsonTable<Rung>& jsonTable()
    {
        static const auto table = JsonTable<Rung>::whole({{"teamId", &Rung::teamId}});
        return table;
    }
};

// The thresholds must stay in ascending order, since the first one not below the rank decides:
// rank 4 passes 1 and 3, stops at 10 and earns 100.
double hourlyReward(int rank)
{
    for (const auto& [threshold, points] : hourlyRewards)
        if (rank <= threshold)
            return points;
    return 0;
}

// Adds what the current rank has earned since ladderPaidTime, so it must run before the rank
// changes. Without a rank only the time moves on.
void countEarnings(World& world, Member& member)
{
    if (member.ladderRank != 0)
        member.ladderEarnings +=
            hourlyReward(member.ladderRank) * std::max(0.0, world.now - member.ladderPaidTime) / HOUR;
    member.ladderPaidTime = world.now;
}

// No reply of a running game carries training points, so they are paid when it starts.
void payEarnings(World& world, Member& member)
{
    countEarnings(world, member);
    const double whole = std::floor(member.ladderEarnings);
    // The fraction waits for the next payment: 20 minutes at rank 20 earn 16.67 points, of which
    // 16 are paid now.
    member.ladderEarnings -= whole;
    Economy::credit(member, {.trainingPoints = whole});
}

void place(World& world, Rung& rung, Id teamId)
{
    rung.teamId = teamId;
    if (Member* member = world.find<Member>(teamId)) {
        countEarnings(world, *member);
        member->ladderRank = rung.id;
    }
}

void enter(World& world, Member& member)
{
    Ladder::populate(world);
    // Ranks run from 1 without gaps, so the first member after the 60 bots gets rank 61.
    if (member.ladderRank == 0)
        place(world, world.create<Rung>(world.count<Rung>({}) + 1), member.id);
}

// The count is derived from the time when all are back: 20 minutes before it, 20/15 rounds up to 2
// still missing, which leaves 3.
int challengesLeft(const Member& member, double now)
{
    return mostChallenges - toInt32(std::ceil(std::max(0.0, member.challengesFullTime - now) / challengePeriod));
}

Value ladder(Request& request)
{
    World& world = request.world;
    Member& member = request.member();
    enter(world, member);
    const Opponents opponents = Teams::opponentsOf(world, member);
    const auto teamsBetween = [&](int first, int last) {
        Value::List teams;
        for (int rank = std::max(1, first); rank <= last && world.find<Rung>(rank); ++rank) {
            teams.push_back(describeTeam(world, member, world.get<Rung>(rank).teamId, opponents));
            teams.back().set("testMatchRanking", rank);
        }
        return teams;
    };
    Record rewards;
    for (const auto& [threshold, points] : hourlyRewards)
        rewards.set(std::to_string(threshold), JSONUtils::toJSON(game::Reward{.trainingPoints = points}));
    return Record{{"testMatchRanking", member.ladderRank},
                  {"testMatchCount", challengesLeft(member, world.now)},
                  {"testMatchMax", mostChallenges},
                  {"testMatchFullTime", member.challengesFullTime},
                  {"rewards", std::move(rewards)},
                  {"top3", teamsBetween(1, podium)},
                  {"opponents", teamsBetween(member.ladderRank - reachUp, member.ladderRank + reachDown)}};
}

Value endChallenge(Request& request)
{
    World& world = request.world;
    Member& member = request.member();
    enter(world, member);
    const Value match = request.json("match", 256);
    const bool won =
        Request::checkedInteger(match["scoreDom"], 0, 99) > Request::checkedInteger(match["scoreExt"], 0, 99);
    const int rank = request.integer("position", 1, std::numeric_limits<int>::max());
    const Id opponent = request.id("teamId");
    // From rank 61 a member can challenge ranks 56 to 60 and 1 to 3.
    const bool withinReach = rank < member.ladderRank && (rank >= member.ladderRank - reachUp || rank <= podium);
    require(withinReach && world.get<Rung>(rank).teamId == opponent, refusals::CHALLENGE_MOVED);
    require(challengesLeft(member, world.now + grace) > 0, refusals::NO_CHALLENGE_LEFT);

    // A challenge costs one period whether won or lost, added to any wait still running.
    member.challengesFullTime = std::max(member.challengesFullTime, world.now) + challengePeriod;
    if (won) {
        // The opponent must move first, while ladderRank still names the member's old rung; the
        // second call overwrites it.
        place(world, world.get<Rung>(member.ladderRank), opponent);
        place(world, world.get<Rung>(rank), member.id);
    }
    return ladder(request);
}

} // namespace

void Ladder::populate(World& world)
{
    if (world.find<Rung>(1))
        return;
    for (int rank = 1; rank <= standingBots; ++rank) {
        const int fromBottom = standingBots - rank;
        Squad& bot = world.create<Squad>();
        bot.ranked = true;
        // Rank 60 gets level 1 and 0.9, rank 1 gets level 12 and 1.06.
        Scouting::makeBot(world, bot, fromBottom / botsPerLevel + 1, 0.9 + 0.04 * (fromBottom % botsPerLevel));
        world.create<Rung>(rank).teamId = bot.id;
        // The key is the bot's first rank and stays when he loses that place, so randomBot() can
        // still draw him.
        world.database.putEntry("standingBot", std::to_string(rank), std::to_string(bot.id));
    }
}

Id Ladder::randomBot(World& world)
{
    populate(world);
    return std::stoi(*world.database.entry("standingBot", std::to_string(world.randomInt(1, standingBots))));
}

void addLadder(Routes& routes)
{
    routes.arrivals.push_back(payEarnings);
    routes.add("GET /matchs/challenges", ladder);
    routes.add("POST /matchs/challenges/end", endChallenge);
    // The challenges left are the club's alone, spent on any of the member's devices: the club that a device reads
    // again tells it of those spent on another. The ranking, which other clubs move too, comes with the ladder.
    routes.logins.push_back([](World& world, Member& member, Value& record) {
        Value& team = record.slot("team");
        team.set("testMatchCount", challengesLeft(member, world.now));
        team.set("testMatchMax", mostChallenges);
        team.set("testMatchFullTime", member.challengesFullTime);
    });
}

} // namespace fc::server
