/*
 * Declares the menu page, which keeps the last setup it was given and can refresh its tiles from
 * it at any time. Until the first setup there is no city, and update does nothing.
 */
#pragma once

#include "game/view/shell/VLateralMenu.h"
#include "game/view/utils/VPage.h"
#include "ui/Action.h"

namespace fc::game {

class Match;
class VBankTile;
class VGuildTile;
class VJuniorTile;
class VLeagueTile;
class VTestMatchTile;

/// A board of five large tiles over a row of buttons.
class VMenu : public VPage {
public:
    struct Setup {
        std::shared_ptr<City> city;
        // Required along with the city; update dereferences it.
        std::shared_ptr<Team> team;
        // May be null, which leaves the junior tile without rank, day and badge count.
        std::shared_ptr<Team> juniorTeam;
        std::shared_ptr<Match> nextMatch;
        // Called with the entry of the tile or button that was clicked.
        Callback<Promise<>(VLateralMenu::Entry)> openFn;
        /// Each of these two buttons is hidden without its action.
        ui::Action achievementsFn;
        ui::Action leaderboardFn;
    };

    explicit VMenu(CMain& cmain);

    void setup(const Setup& setup);
    // Reads the stored objects again, so changes inside them show without a new setup.
    void update() override;
    const std::shared_ptr<Match>& nextMatch() const { return shown_.nextMatch; }
    void resize(double width, double height) override;

    // Created in the constructor, so it can be used before setup.
    std::shared_ptr<VLeagueTile> league;

private:
    ui::Action opening(VLateralMenu::Entry entry);
    std::shared_ptr<ui::Button> addButton(ui::Container& row, const std::string& buttonName, const std::string& icon);
    bool hasBuilt(std::string_view type) const;

    Setup shown_;

    std::shared_ptr<ui::Container> board_;
    std::shared_ptr<VTestMatchTile> exhibition_;
    std::shared_ptr<VGuildTile> guild_;
    std::shared_ptr<VBankTile> bank_;
    std::shared_ptr<VJuniorTile> junior_;
    std::shared_ptr<ui::Container> leftButtons_;
    std::shared_ptr<ui::Container> rightButtons_;
    std::shared_ptr<ui::Button> achievements_;
    std::shared_ptr<ui::Button> leaderboard_;
};

} // namespace fc::game
