/*
 * Builds the menu board, sends clicks on to the caller's openFn and refreshes the tiles from a
 * stored setup. The constructor creates and wires the parts, setup stores the data, and update
 * passes it to the tiles, locks before contents. In resize the widths come first, since a tile's
 * height follows from its width and the rows are placed by those heights.
 */
#include "game/view/menu/VMenu.h"

#include "game/CMain.h"
#include "game/controller/GXMember.h"
#include "game/model/city/City.h"
#include "game/model/team/Team.h"
#include "game/view/menu/Locks.h"
#include "game/view/menu/VBankTile.h"
#include "game/view/menu/VGuildTile.h"
#include "game/view/menu/VLeagueTile.h"
#include "game/view/menu/VTestMatchTile.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/Button.h"
#include "ui/layouts/LayoutHorizontal.h"

namespace fc::game {

using Entry = VLateralMenu::Entry;

namespace {

/// Wider tiles would be too high to leave room for the buttons.
constexpr double widestTile = 830;

} // namespace

VMenu::VMenu(CMain& cmain) : VPage(cmain)
{
    name = "menu";
    addBackground(theme().texture("menu", "pages"));
    spacing.paddingL = spacing.paddingR = 60;

    board_ = add<ui::Container>();
    league = board_->add<VLeagueTile>(cmain);
    league->click = opening(Entry::league);
    exhibition_ = board_->add<VTestMatchTile>(cmain);
    exhibition_->click = opening(Entry::exhibition);
    guild_ = board_->add<VGuildTile>(cmain);
    guild_->click = opening(Entry::guild);
    bank_ = board_->add<VBankTile>(cmain);
    bank_->click = opening(Entry::bank);
    junior_ = board_->add<VJuniorTile>(cmain);
    junior_->click = opening(Entry::junior);

    leftButtons_ = board_->add<ui::Container>();
    addButton(*leftButtons_, "settings", "buttons/icon_options")->click = opening(Entry::settings);
    addButton(*leftButtons_, "records", "buttons/icon_achievements")->click = opening(Entry::records);
    addButton(*leftButtons_, "ranking", "buttons/icon_ranking")->click = opening(Entry::ranking);
    // Gives the row its extent, which resize needs: the right row is aligned by its width, and the
    // board ends below the left one.
    leftButtons_->setLayout<ui::LayoutHorizontal>(spacing.gap).update(true);

    rightButtons_ = board_->add<ui::Container>();
    achievements_ = addButton(*rightButtons_, "achievements", "buttons/icon_achievements");
    leaderboard_ = addButton(*rightButtons_, "leaderboard", "buttons/icon_ranking");
    rightButtons_->setLayout<ui::LayoutHorizontal>(spacing.gap).update(true);
}

ui::Action VMenu::opening(Entry entry)
{
    // Looks up openFn at the click and not now, so the constructor can wire the tiles before setup
    // has supplied it.
    return {this, [this, entry] { return shown_.openFn(entry); }};
}

std::shared_ptr<ui::Button> VMenu::addButton(ui::Container& row, const std::string& buttonName, const std::string& icon)
{
    auto button = row.addChild(theme().createButtonMenu(theme().texture(icon)));
    button->name = buttonName;
    return button;
}

void VMenu::setup(const Setup& setup)
{
    shown_ = setup;
    update();
    achievements_->click = setup.achievementsFn;
    leaderboard_->click = setup.leaderboardFn;
    // An empty action converts to false and hides its button. Running setup again with an action
    // shows it again.
    for (ui::Button* button : {achievements_.get(), leaderboard_.get()})
        button->setVisible(static_cast<bool>(button->click));
}

// A building listed at level 0 doesn't count as built. Reads the city unchecked, so it may be
// called only after the null check in update.
bool VMenu::hasBuilt(std::string_view type) const
{
    return std::ranges::any_of(shown_.city->buildings,
                               [type](const auto& building) { return building->type == type && building->level > 0; });
}

void VMenu::update()
{
    if (!shown_.city)
        return;
    const City& city = *shown_.city;
    // The locks must be set before the tiles are filled: the exhibition and junior tiles ask
    // enabled() to decide on their badges. In the other order they would use the previous state.
    exhibition_->setLockReason(Locks::exhibition(cmain, city));
    guild_->setLockReason(hasBuilt("guild") ? "" : Locks::guild(cmain, city));
    junior_->setLockReason(hasBuilt("junior") ? "" : Locks::junior(cmain, city));

    league->setup({.team = shown_.team, .match = shown_.nextMatch});
    // The team must be set whenever the city is. The junior team and the guild may be null, which
    // their tiles handle.
    exhibition_->setup(*shown_.team);
    junior_->setup(shown_.juniorTeam);
    guild_->setup(shown_.team->guild.get());
    bank_->showOffer(cmain.gxmember().hasAvailablePacks());
}

void VMenu::resize(double width, double height)
{
    VPage::resize(width, height);
    const int gap = spacing.gap;
    // Two equal columns share the width, up to the limit. With a column of 830 and a gap of 20,
    // the right one starts at 850 and the board is 1680 wide, so a page of 1920 leaves 120 on each
    // side.
    const double column = std::min(ui::Spacing::getEqualSize(width - spacing.paddingH(), gap, 2), widestTile);
    league->setW(column);
    exhibition_->setW(column);
    junior_->setW(column);
    // Guild and bank share the left column, so each gets half of it less the gap.
    guild_->setW(ui::Spacing::getEqualSize(column, gap, 2));
    bank_->setW(guild_->w());

    // Valid only after the setW calls above, which give the league tile its height.
    const double right = column + gap, below = league->h() + gap;
    exhibition_->setX(right);
    guild_->setY(below);
    bank_->setPosition(guild_->w() + gap, below);
    junior_->setPosition(right, below);
    // Measured from the junior tile, so guild and bank must not be taller than it or they would
    // reach into the buttons.
    leftButtons_->setY(below + junior_->h() + gap);
    rightButtons_->setPosition(right + column - rightButtons_->w(), leftButtons_->y());

    board_->resize(right + column, ui::Spacing::below(*leftButtons_));
    board_->setPosition(half(width - board_->w()), spacing.paddingT + half(height - spacing.paddingV() - board_->h()));
}

} // namespace fc::game
