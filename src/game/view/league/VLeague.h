#pragma once

#include "game/view/league/VLeagueGenericItem.h"
#include "game/view/match/VNextMatch.h"
#include "game/view/utils/VPage.h"

namespace fc::game {

class VLeagueEmblem;
class VTabs;

/// A season of the first team or of the juniors: the next match, and a list of the table, the fixtures or the rewards.
class VLeague : public VPage {
public:
    struct Setup {
        std::shared_ptr<Team> team;
        std::shared_ptr<League> league;
        VTeamName::ClickFn teamFn;
        Callback<void(const std::shared_ptr<Match>&)> matchFn;
        /// Plays the team's next match.
        Callback<Promise<>()> playFn;
        Callback<> strategyFn;
        PackFn packFn;
    };

    explicit VLeague(CMain& cmain);

    /// Starts from the top, with the table.
    void setup(const Setup& setup);
    /// Stays on the list that is shown, where it is.
    void update() override;
    void resize(double width, double height) override;

    const std::shared_ptr<Team>& team() const { return team_; }
    const std::shared_ptr<League>& league() const { return league_; }

    std::shared_ptr<VLeagueEmblem> leagueEmblem;
    std::shared_ptr<VNextMatch> nextMatch;

private:
    enum class Tab { rewards, matches, ranking };

    void showTab(Tab tab);
    std::vector<LeagueEntry> entries() const;
    std::string helpText() const;
    void updateNextMatch();
    void layOutHeader();
    void onRowClick();

    std::shared_ptr<Team> team_;
    std::shared_ptr<League> league_;
    VTeamName::ClickFn teamFn_;
    Callback<void(const std::shared_ptr<Match>&)> matchFn_;
    Callback<Promise<>()> playFn_;
    Callback<> strategyFn_;
    Tab tab_ = Tab::ranking;

    std::shared_ptr<ui::InfiniteList<LeagueEntry>> list_;
    std::shared_ptr<ui::Button> strategyButton_;
    std::shared_ptr<VTabs> tabs_;
};

} // namespace fc::game
