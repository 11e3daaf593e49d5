#pragma once

#include "game/data/Data.h"
#include "game/model/match/Match.h"

namespace fc::test {

struct MatchSetup {
    double seed = 5000;
    double duration = 90;
    /// Attack plus defence of each player.
    int homeRating = 100;
    int awayRating = 100;
    game::Strategy homeTactics;
    game::Strategy awayTactics;
};

/// A match that is ready for its kick-off. It brings its own squads and tables, so that tuning the game's data does not
/// move the pinned replays.
class TestMatch : public game::Match {
public:
    explicit TestMatch(const MatchSetup& setup = {});

    game::MatchPlayer& home(int index) { return side(true).players[static_cast<std::size_t>(index)]; }
    game::MatchPlayer& away(int index) { return side(false).players[static_cast<std::size_t>(index)]; }

    /// A checksum of the bits of the whole live state.
    std::uint64_t hash() const;

private:
    game::Data::Scope tables_;
};

} // namespace fc::test
