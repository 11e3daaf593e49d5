// Plays the matches whose profile optimises the match's code in a release build. Most are played by the computer on
// both sides, as the server plays them; they vary the formations, the sliders and the strength of the sides, some are
// ties that must be broken, and in every third the user steers one side, as in a live match.

#include "game/controller/match/CMatchRunner.h"
#include "game/data/DataStrategy.h"
#include "game/model/match/Input.h"
#include "game/model/match/MathPseudoRandom.h"
#include "game/model/team/Strategy.h"
#include "support/rules/TestMatch.h"

#include <optional>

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
                               .homeRating = 60 + index % 5 * 20,
                               .awayRating = 140 - index % 4 * 20,
                               .homeTactics = tactics(index),
                               .awayTactics = tactics(index + 1)});
        match.noDraw = index % 4 == 1;
        std::optional<Input>& input = match.side(index % 2 == 0).input;
        if (index % 3 == 0)
            input.emplace();
        MathPseudoRandom user(index);
        CMatchRunner runner(match);
        while (!match.over()) {
            if (input)
                steer(*input, user);
            runner.runTo(match.time + 0.5);
        }
    }
}
