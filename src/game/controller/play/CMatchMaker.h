#pragma once

#include "game/controller/Controller.h"

#include <map>
#include <memory>
#include <vector>

namespace fc::game {

class CMatchRunner;
class Match;
class Team;

/// Makes matches and runs them on the frames of the display. A promise fulfils once its match holds the result. A side
/// with too few players forfeits.
class CMatchMaker : public Controller {
public:
    using Ptr = std::shared_ptr<Match>;

    explicit CMatchMaker(CMain& cmain);
    ~CMatchMaker() override;

    /// With a fresh seed, and ready to be played.
    Ptr createMatch(std::shared_ptr<Team> home, std::shared_ptr<Team> away) const;
    /// Builds the live state of a match that has none.
    void initMatch(Match& match) const;

    /// Follows the match's `speed` and `paused` from then on. With `bruteforce` a frame takes as long as it needs.
    Promise<Ptr> play(const Ptr& match, double timeScale = 1, bool bruteforce = false);
    /// As fast as the frame rate allows, after the simulations asked for before. It also finishes a match in play.
    Promise<Ptr> simulate(const Ptr& match);
    /// Within one frame.
    Promise<Ptr> bruteforce(const Ptr& match);
    /// At once. Going back plays the match again from its seed, with new sides and players.
    void runTo(const Ptr& match, double time);
    /// Plays what is left of a match at once and ends its runs, for when no frame is to come.
    void conclude(const Ptr& match);

    CMatchRunner& getRunner(const Ptr& match);

private:
    struct Run;

    Promise<Ptr> forfeit(const Ptr& match);
    void advance(Run& run, double elapsed);
    void end(Run& run);

    std::map<Ptr, std::unique_ptr<CMatchRunner>> runners_;
    /// Those under way; each is held by its frame listener.
    std::vector<std::weak_ptr<Run>> runs_;
    Promise<> queue_;
};

} // namespace fc::game
