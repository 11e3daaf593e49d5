#pragma once

#include "game/model/league/League.h"

#include <map>

namespace fc::game {

/// The cup: groups, then knockout stages. A knockout fixture's `step` is the number of fixtures of its stage.
class Tournament {
public:
    using Matches = std::vector<std::shared_ptr<Match>>;

    /// The groups.
    std::vector<std::shared_ptr<League>> leagues;
    /// The knockout fixtures drawn so far, first stage first.
    Matches cup;
    /// By the size of the deepest stage reached, and "0" for the winner.
    std::map<std::string, Reward> rewards;
    /// Named by the server, so that leaving a cup cannot leave the next one. Empty when it did not say.
    std::string hcupId;
    double startDate = 0;
    int level = 0;
    int membersNb = 0;
    int membersMax = 0;
    bool isFull = false;
    /// When the other teams' squads were fetched.
    double cacheDate = currentTime();

    /// Built by init(): every fixture by start time, and the knockout stages padded with empty fixtures.
    Matches matches;
    std::vector<Matches> steps;

    void init();
    bool requiresUpdate() const { return isStale(cacheDate); }
    /// The earliest fixture still to play, of any team by default.
    std::shared_ptr<Match> getNextMatch(const Team* team = nullptr) const;
    /// Nothing is left for the team to play, and no draw can bring it more: it went out, or it played the final. A
    /// team through its group before the draw, or through a round before the next is drawn, is not out.
    bool isOut(const Team& team) const;
    /// All zero for a team that went out in its group; none when the stage reached has no reward.
    std::optional<Reward> getReward(const Team& team) const;
    /// For going no further than the stage of that many fixtures, or with 0 for winning the cup.
    std::optional<Reward> getStageReward(int size) const;

    static const JsonTable<Tournament>& jsonTable();

private:
    void buildSteps();
};

} // namespace fc::game
