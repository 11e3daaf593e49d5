/*
 * Lays out the formations at compile time and finds one by its name. The entries of lineUps must
 * stay in the order of DataStrategy::formations, since positions uses one index for both.
 */
#include "game/data/DataStrategy.h"

namespace fc::game {
namespace {

using Across = std::initializer_list<double>;

/// Each line is given by where its players stand across the pitch.
constexpr Formation lineUp(Across defence, Across midfield, Across attack)
{
    Formation formation;
    std::size_t slot = 0;
    const auto addLine = [&](Across line, double kickoffX, double gameX) {
        for (const double y : line) {
            formation.kickoff[slot] = {kickoffX, y};
            formation.game[slot++] = {gameX, y};
        }
    };
    // The goalkeeper takes slot 0 and the lines follow from the back. Together the three lines
    // must hold ten players to fill the eleven slots.
    addLine({33.5}, 4, 2);
    addLine(defence, 15, 25);
    addLine(midfield, 28, 50);
    addLine(attack, 40, 75);
    return formation;
}

constexpr std::array<Formation, DataStrategy::formations.size()> lineUps{
    lineUp({33.5, 23.5, 43.5}, {18.5, 48.5, 28.5, 38.5}, {23.5, 43.5, 33.5}),
    lineUp({28.5, 38.5, 18.5, 48.5}, {23.5, 43.5, 33.5}, {23.5, 43.5, 33.5}),
    lineUp({28.5, 38.5, 18.5, 48.5}, {18.5, 48.5, 28.5, 38.5}, {28.5, 38.5}),
    lineUp({33.5, 23.5, 43.5, 13.5, 53.5}, {18.5, 48.5, 28.5, 38.5}, {33.5}),
};

} // namespace

const Formation& DataStrategy::positions(std::string_view formation)
{
    for (std::size_t index = 0; index < formations.size(); ++index)
        if (formations[index] == formation)
            return lineUps[index];
    // This recursion ends at once, because the default name is itself an entry of formations.
    return positions(defaultFormation);
}

} // namespace fc::game
