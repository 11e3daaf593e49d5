/*
 * Arranges the top band: a team's name or a page title at the left, and the counters at the right.
 * setup() hands the models and callbacks on, resize() places the parts, and fitPlate() has to
 * follow whatever may change the name's text or position. At home the name lies on a plate;
 * elsewhere the band has a full background.
 */
#include "game/view/shell/VHeader.h"

#include "foundation/utils/Patch.h"
#include "game/CMain.h"
#include "game/view/shell/VLateralMenu.h"
#include "game/view/team/VTeamName.h"
#include "game/view/theme/Theme.h"
#include "minigames/MiniGameDisplay.h"

namespace fc::game {

namespace {

constexpr int plateInset = 10;

} // namespace

VHeader::VHeader(CMain& cmain) : VContainer(cmain)
{
    spacing = theme().headerSpacing;
    background_ = addChild(theme().createImage("header/header_background"));
    plate_ = addChild(theme().createImage("callout/callout_background", ScaleGrids::callout));
    plate_->setAlpha(0.85);
    teamName = add<VTeamName>(cmain);
    teamName->name = "teamName";
    teamName->setW(700);
    teamName->setScale(0.7);

    pageTitle = addChild(theme().createText(theme().textSettingsBigger));
    pageTitle->name = "pageTitle";
    pageTitle->format().horizontalAlign = ui::HAlign::left;
    pageTitle->setWidth(500);
    pageTitle->setVisible(false);
    currencies = add<VCurrencies>(cmain);
}

void VHeader::setup(const Setup& setup)
{
    patch(home_, setup.home);
    patch(homeFn, setup.homeFn);
    patch(backFn, setup.backFn);
    // The opposite of the plate's visibility in fitPlate(), so one of the two is shown at a time.
    background_->setVisible(!home_);
    if (setup.team)
        teamName->setup({.team = setup.team});
    // Comes after the name's setup, because the plate is measured on the text.
    fitPlate();
    // Passes home_, which has a value even when setup.home is empty.
    currencies->setup({.city = setup.city, .home = home_, .addFn = setup.addFn});
}

void VHeader::update()
{
    teamName->update();
    fitPlate();
    currencies->update();
}

void VHeader::fitPlate()
{
    plate_->setVisible(home_);
    plate_->setPosition(teamName->x() - plateInset, teamName->y() - half(plateInset));
    // textRight() is in the name's unscaled units. At a scale of 0.7 a text that ends at 400
    // covers 280, and the plate is 310 wide: 10 to the left of the text and 20 to the right.
    plate_->setWidth(teamName->textRight() * teamName->scale() + 3 * plateInset);
    // Adds 14 in all, of which 5 lie above the name and 9 below.
    plate_->setHeight(teamName->height() + plateInset + 4);
}

void VHeader::showTitle(const std::string& title)
{
    pageTitle->setText(title);
    pageTitle->setVisible(!title.empty());
    // Title and name occupy nearly the same place, so one gives way to the other.
    teamName->setVisible(title.empty());
}

void VHeader::resize(double width, double height)
{
    VContainer::resize(width, height);
    background_->setWidth(width);
    background_->setHeight(height);

    const ui::Spacing& insets = cmain.display->spacing;
    // Starts to the right of the lateral menu's column and leaves room for the plate's left edge.
    teamName->setPosition(insets.spacingL() + VLateralMenu::columnWidth + spacing.gap + plateInset,
                          half(height - teamName->height()));
    fitPlate();
    pageTitle->setPosition(teamName->x() + spacing.gap, half(height - pageTitle->height()));
    // This x is where the row ends, since its pivot is at its right edge.
    currencies->setPosition(width - insets.spacingR() - spacing.gap, half(height - currencies->h()));
}

} // namespace fc::game
