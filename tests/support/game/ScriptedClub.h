#pragma once

#include "game/controller/presenters/MatchPresenter.h"
#include "game/controller/presenters/ShellPresenter.h"
#include "support/game/Journey.h"

namespace fc::test {

/// A journey for the club's controllers, in which a script takes the place of the player at the confirmations and on
/// the match screen.
class ScriptedClub : public Journey {
public:
    struct Score {
        double own = 0;
        double other = 0;
    };

    ScriptedClub();

    /// The answer to every confirmation of a spending, and the premium prices that were asked.
    bool confirms = true;
    std::vector<double> asked;
    /// The name and country given when the game asks for a new name; with no name, the player closes the question.
    std::pair<std::string, std::string> renamed;
    /// How the next live matches end. Any other match is run by the engine.
    Score liveScore{1, 0};
    std::shared_ptr<game::Match> lastShown;

    /// How many requests have gone out that begin so: "POST /players/train".
    int sent(const std::string& request) const;
    /// Advances until the promise has settled, and gives its error type: empty for a success.
    std::string outcome(const Promise<>& promise);
    /// Plays the team's next league fixture live, as the league page does, and waits for all that follows from it.
    /// Gives whether the team had a fixture left to play.
    bool playNext(game::CTeam& cteam);

private:
    class Shell;
    class MatchScreen;
};

} // namespace fc::test
