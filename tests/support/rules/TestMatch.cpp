/*
 * Builds a match from fixed tables and two synthetic squads, and condenses its state to one number
 * for comparing replays. The constructor puts the tables in place, sets the seed and duration, and
 * only then calls init(). hash() feeds its numbers to Checksum in a fixed order, so adding,
 * removing or reordering one changes the pinned values.
 */
#include "support/rules/TestMatch.h"

#include "game/model/team/Team.h"
#include "platform/runtime/Value.h"

#include <bit>

namespace fc::test {
namespace {

using namespace game;

const Data& matchTables()
{
    // Built on first use and shared by later matches.
    static const Data tables = [] {
        Record prices;
        for (const char* name : {"time", "matchTime", "money", "heals", "trainingPoints", "recruiterPoints"})
            prices.set(name, Record{});
        return Data(Record{{"data", Record{{"NB_PLAYERS", 11}, {"matchDuration", 180000}}}, {"prices", prices}});
    }();
    return tables;
}

std::shared_ptr<Team> squad(int rating, const Strategy& tactics)
{
    auto team = std::make_shared<Team>();
    *team->strategy = tactics;
    for (const int attackTenths : {0, 1, 1, 1, 1, 5, 5, 5, 9, 9, 9}) {
        auto player = std::make_shared<Player>();
        player->position = static_cast<int>(team->players.size());
        // Whole-number division rounds the attack down and the defence takes the rest: a rating of
        // 95 at 5 tenths gives 47 and 48.
        player->attack = rating * attackTenths / 10;
        player->defense = rating - player->attack;
        team->players.push_back(player);
    }
    return team;
}

class Checksum {
public:
    template <class... Numbers>
    void add(Numbers... numbers)
    {
        (addOne(static_cast<double>(numbers)), ...);
    }

    std::uint64_t value() const { return value_; }

private:
    void addOne(double number)
    {
        // Processors disagree on the bits of a NaN.
        const std::uint64_t bits = std::isnan(number) ? 1 : std::bit_cast<std::uint64_t>(number);
        // Rotating first makes the order of the numbers count. The multiplier is odd, so two
        // different sums that take in the same number never become one.
        value_ = (std::rotl(value_, 23) ^ bits) * 0x100000001b3;
    }

    std::uint64_t value_ = 0;
};

} // namespace

TestMatch::TestMatch(const MatchSetup& setup) : tables_(matchTables())
{
    seed = setup.seed;
    duration = setup.duration;
    init(squad(setup.homeRating, setup.homeTactics), squad(setup.awayRating, setup.awayTactics));
}

std::uint64_t TestMatch::hash() const
{
    Checksum sum;
    const auto addPlace = [&](const MatchElement& at) { sum.add(at.x, at.y, at.z, at.lastX, at.lastY, at.xf, at.yf); };
    sum.add(time, duration, scores[0], scores[1], ball.time, ball.bounces, ball.attack, ball.power);
    addPlace(ball);
    for (const MatchPlayer& player : players) {
        addPlace(player);
        // The ball's players go in as comparisons, since addresses differ from run to run.
        sum.add(player.time, player.moveSpeed, player.state, player.forceMove, player.attack, player.defense,
                player.attDefCount, &player == ball.player, &player == ball.lastPlayer);
    }
    for (const Event& event : events)
        sum.add(event.time, event.dom, event.player->position);
    return sum.value();
}

} // namespace fc::test
