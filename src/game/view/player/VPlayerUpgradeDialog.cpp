/*
 * Shows the gains of one junior as a short list under a heading. init() builds the fixed parts,
 * and setup() puts in the player's name, badge and gains. The list's place depends both on the
 * number of gains and on the dialog's size, so setup() and resize() each end in layOutGains(). It
 * can therefore be called before or after a resize.
 */
#include "game/view/player/VPlayerUpgradeDialog.h"

#include "foundation/meta/JsonTable.h"
#include "game/controller/GXLang.h"
#include "game/controller/presenters/TeamPresenter.h"
#include "game/model/team/Player.h"
#include "game/view/player/VPlayerPosition.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/Button.h"

#include <numbers>

namespace fc::game {

namespace {

constexpr int gap = 10;
constexpr int separatorLength = 400;
constexpr int listWidth = 300;
constexpr int rowHeight = 40;

} // namespace

void VPlayerUpgradeDialog::init()
{
    VDialog::init();
    name = "playerUpgrade";
    // The dialog is closed with the OK button below instead.
    close->setVisible(false);
    title->format().horizontalAlign = ui::HAlign::center;
    badge_ = add<VPlayerPosition>(cmain());
    juniorIcon_ = addChild(theme().createImage("icons/icon_junior"));
    // The badge stands left of the title and the junior icon right of it. Equal padding on both
    // sides keeps the title centred and clear of the badge: a badge 60 wide gives 70.
    settings.titlePaddingL = settings.titlePaddingR = toInt32(badge_->width()) + gap;

    inset_ = addChild(theme().createImage("inset_background", ScaleGrids::inset));
    subtitle_ = addChild(theme().createText());
    subtitle_->setColor(Theme::colorBonus);
    subtitle_->setText(lang().t("players.juniorUpgrade"));
    separator_ = addChild(theme().createImage("header/header_separator"));
    separator_->setHeight(separatorLength);
    // A quarter turn lays the upright picture flat, so the height set above becomes its length
    // across the dialog.
    separator_->setRotation(-std::numbers::pi / 2);
    gains_ = addChild(theme().createInfiniteList<VPlayerUpgradeItem>(rowHeight, 0));
    gains_->setTouchable(false);

    const auto ok = theme().createButtonMain(lang().t("lib.general.ok"));
    ok->name = "ok";
    ok->setW(300);
    ok->click = {this, [this] { closeByUser(); }};
    addButton(ok);
}

void VPlayerUpgradeDialog::setup(const PlayerUpgrade& upgrade)
{
    const Player& player = *upgrade.player;
    showTitle(player.name);
    badge_->setPlayer(player);

    std::vector<AttributeGain> gains;
    // The current value is looked up in the player by the attribute's name, so the names in the
    // upgrade must be those of the player's JSON table.
    for (const auto& [attribute, quantity] : upgrade.gains)
        gains.push_back({attribute, Player::jsonTable().get(player, attribute).toInt(), quantity});
    gains_->setItems(std::move(gains));
    layOutGains();
}

void VPlayerUpgradeDialog::resize(double width, double height)
{
    VDialog::resize(width, height);
    // The badge and the icon are centred on the title's middle line, whatever their own heights
    // are.
    const double titleMiddle = title->y() + half(title->height());
    badge_->setPosition(gap, titleMiddle - half(badge_->height()));
    juniorIcon_->setPosition(width - gap - juniorIcon_->width(), titleMiddle - half(juniorIcon_->height()));

    inset_->setPosition(innerL(), innerT());
    inset_->setWidth(innerW());
    inset_->setHeight(innerH());
    subtitle_->setPosition(innerL(), innerT() + gap);
    subtitle_->setWidth(innerW());
    separator_->setPosition(half(width - separatorLength), ui::Spacing::below(*subtitle_, gap));
    layOutGains();
}

// The list is as high as all its rows, since one row's height would hide every gain but the first. Two rows 10 below
// the separator would run past the inset's bottom in this small dialog, so they are centred in the space under it.
void VPlayerUpgradeDialog::layOutGains()
{
    // Two gains make a list 80 high. With the separator at 200 and the inner bottom at 400, its y
    // is 200 + (400 - 200 - 80) / 2 = 260.
    gains_->resize(listWidth, rowHeight * gains_->numItems());
    gains_->setPosition(half(w() - listWidth), separator_->y() + half(innerB() - separator_->y() - gains_->h()));
}

} // namespace fc::game
