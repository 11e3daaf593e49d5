#pragma once

#include "support/game/Town.h"

#include <deque>
#include <random>

namespace fc::test {

/// Plays the real game at random: taps that prefer what can be touched, drags, the wheel, keys and typing, resizes,
/// the window minimised and restored, the clock jumping forward, reboots and restarts. A fault stops the play, and the
/// test is told the seed and the events that led to it.
///
/// After every burst of events the screen must have a way out: within a few steps, each of them Escape or a tap on
/// something that can be touched, the player gets back to the city or the home page with no dialog open.
class Monkey : public Town {
public:
    Monkey();

    /// Sets up a club that has played for months: every building, a full bank, a league under way, a player on the
    /// market and a guild of its own.
    void startLateClub();

    /// Plays that many events, then checks the way out once more. Gives how many ran before the first fault.
    int play(unsigned seed, int events);

    /// How many events make a burst between two checks of the way out.
    int burst = 60;

    /// Whether the player is back where the game opens: ready, on the city or the home page, and with no dialog open.
    bool atHome();

private:
    /// Steps towards home as a player would, and gives whether it got there.
    bool findWayHome();
    void act();
    void tapSomething(bool preferClosing);
    std::vector<scene::DisplayObject*> touchables();
    /// The part of the object's bounds that lies on the screen.
    Rect onScreen(const scene::DisplayObject& object) const;
    Point pointOn(const scene::DisplayObject& object);
    Point anywhere();
    void background();
    /// Opens the game again after it has ended itself.
    void reopenIfClosed();
    /// The page and the dialogs that show, for a report.
    std::string where();
    void note(std::string event);
    std::string story() const;

    std::mt19937 random_;
    std::deque<std::string> recent_;
    int count_ = 0;
    /// The game has ended itself, as it does after a long time in the background.
    bool closed_ = false;
};

} // namespace fc::test
