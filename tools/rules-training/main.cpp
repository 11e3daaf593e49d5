// Plays the matches whose profile optimises the rules layer of a release build. They vary the formations, the sliders,
// the strength of the sides and whether the user steers one of them, so that each branch of a step is taken about as
// often as in the matches that the game and its server play.

#include "game/controller/match/CMatchRunner.h"
#include "game/data/DataStrategy.h"
#include "support/rules/TestMatch.h"

namespace {

using namespace fc;
using namespace fc::game;

constexpr int matches = 24;

/// A user who keeps the stick moving and presses the button now and then.
void steer(Input& input, MathPseudoRandom& random)
{
    const double angle = random.pseudoRandomInt(0, 7) * portable::pi / 4;
    input.direction = random.pseudoRandom() < 0.7 ? heading(angle) : Point{};
    input.pass = random.pseudoRandom() < 0.1;
}

Strategy tactics(int index)
{
    Strategy strategy;
    strategy.formation = DataStrategy::formations[static_cast<std::size_t>(index) % DataStrategy::formations.size()];
    strategy.passSpeed = (index % 3) / 2.0;
    strategy.dribbleRate = (index % 5) / 4.0;
    strategy.kickDistance = (index % 4) / 3.0;
    return strategy;
}

} // namespace

int main()
{
    for (int index = 0; index < matches; ++index) {
        // A seed picks where the match starts to read the random table, so the seeds are spread over its period.
        test::TestMatch match({.seed = 1.0 + index * (MathPseudoRandom::period / matches),
                               .homeRating = 90 + index % 3 * 10,
                               .awayRating = 100,
                               .homeTactics = tactics(index),
                               .awayTactics = tactics(index + 1)});
        if (index % 3 == 0)
            match.side(true).input.emplace();
        std::optional<Input>& input = match.side(true).input;
        MathPseudoRandom user(index);
        CMatchRunner runner(match);
        while (!match.over()) {
            if (input)
                steer(*input, user);
            runner.runTo(match.time + 0.5);
        }
    }
}
