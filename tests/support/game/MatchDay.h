#pragma once

#include "game/model/match/Match.h"
#include "support/game/Journey.h"

namespace fc::test {

/// The whole game without a server, booted, and a match of the member's team against an equal one. The member has
/// been through the tutorial.
class MatchDay : public Journey {
public:
    explicit MatchDay(const Start& options = {.local = true});

    std::shared_ptr<game::Match> match;

    /// Replaces `match` with one of that many seconds. The same seed plays the same match.
    void arrange(double duration = 60, double seed = 7);
    /// Gives the home side to the player.
    game::Input& steer() { return match->side(true).input.emplace(); }
    /// Plays `match` on the screen, and comes back as soon as the stadium shows.
    Promise<> kickOff();
    /// Takes one of the match's pictures out of the bundle, for this test.
    void breakStadium();
    /// Runs frame by frame until the condition holds, and gives whether it came to hold before the match was over.
    bool playUntil(const std::function<bool()>& condition);
};

} // namespace fc::test
