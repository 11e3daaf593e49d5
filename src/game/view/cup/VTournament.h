#pragma once

#include "game/view/team/VTeamName.h"
#include "game/view/utils/VPage.h"
#include "ui/lists/InfiniteList.h"

namespace fc::ui {
class Button;
}

namespace fc::game {

class League;
class Match;
class Tournament;
class VTabs;
class VTournamentHeader;
class VTournamentTree;

/// The cup's groups, bracket and fixtures, and the way out once the first team has nothing left to play.
class VTournament : public VPage {
public:
    enum class Tab { groups, knockout, matches };
    struct Setup {
        std::shared_ptr<Tournament> tournament;
        VTeamName::ClickFn teamFn;
        Callback<void(const std::shared_ptr<Match>&)> matchFn;
        Callback<> leaveFn;
    };

    explicit VTournament(CMain& cmain);

    /// Opens on the bracket once it has been drawn, and before that on the groups.
    void setup(const Setup& setup);
    /// Keeps the tab.
    void update() override;
    void showTab(Tab tab);
    void resize(double width, double height) override;

    const std::shared_ptr<Tournament>& tournament() const { return tournament_; }

private:
    void addLists();
    void addBracket();
    void addLeaveButton();
    void updateLeaveButton();
    /// Sets the bracket up anew, which scrolls it to the player's match.
    void setUpBracket();

    std::shared_ptr<Tournament> tournament_;
    VTeamName::ClickFn teamFn_;
    Callback<void(const std::shared_ptr<Match>&)> matchFn_;
    Callback<> leaveFn_;

    std::shared_ptr<VTabs> tabs_;
    std::shared_ptr<ui::InfiniteList<std::shared_ptr<League>>> pools_;
    std::shared_ptr<ui::InfiniteList<std::shared_ptr<Match>>> matches_;
    std::shared_ptr<VTournamentHeader> header_;
    std::shared_ptr<VTournamentTree> tree_;
    std::shared_ptr<ui::Button> leaveButton_;
};

} // namespace fc::game
