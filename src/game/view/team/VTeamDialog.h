/*
 * Declares a dialog that keeps its team and handlers as members, so that update can redraw it from
 * them at any time after init.
 */
#pragma once

#include "game/view/utils/VDialog.h"
#include "ui/Action.h"
#include "ui/lists/InfiniteList.h"

namespace fc::game {

struct Player;
class Team;
class VLeagueEmblem;
class VQuality;
class VTeamName;

/// Any team with its squad, and what the member can do about it: a friendly match, and the guild's actions.
class VTeamDialog : public VDialog {
public:
    struct Setup {
        std::shared_ptr<Team> team;
        Callback<void(const std::shared_ptr<Player>&)> playerFn;
        ui::Action friendlyFn;
        ui::Action guildFn;
        // Shares its place on the screen with the edit action, as a team's owner is either outside
        // the member's guild or in it.
        ui::Action inviteFn;
        ui::Action guildMemberEditFn;
    };

    // Creates the child views and buttons that setup, update and resize dereference, so it must
    // run before them.
    void init() override;
    void setup(const Setup& setup);
    void update() override;
    void resize(double width, double height) override;

    const std::shared_ptr<Team>& team() const { return team_; }

private:
    std::shared_ptr<ui::Button> addAction(const std::string& action, std::shared_ptr<ui::Button> button);
    // Reads team_ and the member's guild, then lays the dialog out again.
    void updateButtons();
    void layOutHeader();

    // May be null: the dialog then has an empty squad, quality 0 and no actions.
    std::shared_ptr<Team> team_;
    Callback<void(const std::shared_ptr<Player>&)> playerFn_;
    std::shared_ptr<ui::Image> picture_;
    std::shared_ptr<ui::Image> strip_;
    std::shared_ptr<VTeamName> teamName_;
    std::shared_ptr<VQuality> quality_;
    std::shared_ptr<VLeagueEmblem> emblem_;
    std::shared_ptr<ui::InfiniteList<std::shared_ptr<Player>>> squad_;
    std::shared_ptr<ui::Button> friendly_;
    std::shared_ptr<ui::Button> guild_;
    std::shared_ptr<ui::Button> invite_;
    std::shared_ptr<ui::Button> edit_;
};

} // namespace fc::game
