#pragma once

#include <string_view>

namespace fc::game {

class MatchPlayer;

/// One of the footballers' drawn movements.
struct PlayerAnimation {
    enum class Play { once, loop, yoyo };

    std::string_view name;
    int lastFrame;
    double fps;
    Play play = Play::once;
    /// From how many sides it is drawn. The other facings are these mirrored.
    int angles = 3;

    /// The one for what the player is doing.
    static const PlayerAnimation& of(const MatchPlayer& player);

    bool loops() const { return play != Play::once; }
    bool isKeepers() const { return name.starts_with("goal"); }
    /// In steps. A yoyo comes back through its inner frames.
    int length() const { return play == Play::yoyo ? 2 * lastFrame : lastFrame + 1; }
    int frameAt(int step) const { return step <= lastFrame ? step : length() - step; }
    /// The drawn position for a facing in radians, 0 being to the right. A negative one is shown mirrored.
    int orientation(double angle) const;
};

} // namespace fc::game
