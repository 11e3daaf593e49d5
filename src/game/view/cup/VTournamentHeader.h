#pragma once

#include "game/model/city/Reward.h"
#include "ui/lists/InfiniteCarousel.h"

namespace fc::game {

class CMain;
class Match;
class Tournament;

/// A knockout round, as its header shows it.
struct CupRound {
    std::shared_ptr<Match> firstMatch;
    Reward reward;
};

/// The names, dates and rewards of the rounds, each above its column of the bracket.
class VTournamentHeader : public ui::InfiniteCarousel<CupRound> {
public:
    VTournamentHeader(CMain& cmain, double cardWidth, double cardSpacing);

    void setup(const Tournament& tournament);
    /// Takes the bracket's position, which may lie beyond the last header.
    void follow(double x);
};

} // namespace fc::game
