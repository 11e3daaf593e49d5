/*
 * Builds the left column and the heading that player dialogs have in common. init() creates the
 * parts without a player, update() fills them from player_, which a subclass has to set, and
 * resize() places them from left to right: card, bar, then the summary under the card. The
 * subclass fits its own content into detailsBox(), which depends on that placement.
 */
#include "game/view/player/VPlayerDialog.h"

#include "game/controller/CAssets.h"
#include "game/controller/GXLang.h"
#include "game/model/team/Player.h"
#include "game/view/player/VFormationFieldPlayer.h"
#include "game/view/player/VQuality.h"
#include "game/view/theme/Theme.h"
#include "platform/scene/Quad.h"
#include "ui/display/Image.h"
#include "ui/text/IconLabel.h"

namespace fc::game {

namespace {

constexpr int inset = 10;
/// On both sides of the card.
constexpr int cardMargin = 50;

} // namespace

void VPlayerDialog::init()
{
    VDialog::init();
    picture_ = add<ui::Image>(assets().page("player"));
    quality_ = add<VQuality>(cmain());
    quality_->setScale(0.8);
    quality_->setPosition(inset, 4);

    name_ = addChild(theme().createText(theme().textSettingsBigger));
    name_->name = "playerName";
    name_->setAutoSizeH(true);
    name_->setPosition(ui::Spacing::right(*quality_, inset), 15);
    junior_ = addChild(theme().createIconLabelImage(assets().ui("icons/icon_junior")));
    junior_->name = "junior";
    junior_->setIconAlign(ui::HAlign::left);
    junior_->label->setSettings(theme().textSettingsBigger);
    junior_->label->setAutoSizeH(true);
    junior_->label->setColor(Theme::colorJunior);
    junior_->setText(lang().t("players.attributes.junior"));

    card_ = add<VFormationFieldPlayer>(cmain());
    // The card is a touch target by itself, but here it only shows the player.
    card_->setTouchable(false);
    // Its height, like the size of the summary's shade, is given by resize().
    bar_ = add<scene::Quad>(5, 1, 0x35363F);
    summary_ = add<scene::Quad>(1, 1, scene::black);
    summary_->setAlpha(0.5);
    labels_ = addSummaryColumn(ui::HAlign::left);
    // The labels and the values are two separate texts of three lines each. Their lines must keep
    // the same order as in update(), or a value would stand beside the wrong label.
    labels_->setText(lang().t("players.attributes.age") + "\n" + lang().t("players.attributes.post") + "\n" +
                     lang().t("players.attributes.position"));
    values_ = addSummaryColumn(ui::HAlign::right);
}

std::shared_ptr<ui::Text> VPlayerDialog::addSummaryColumn(ui::HAlign align)
{
    auto column = addChild(theme().createText());
    column->format().horizontalAlign = align;
    column->format().verticalAlign = ui::VAlign::top;
    return column;
}

void VPlayerDialog::update()
{
    // Without a player the parts keep what they show.
    if (!player_)
        return;
    quality_->setQuality(player_->quality());
    name_->setText(player_->name);
    junior_->setVisible(player_->junior());
    // The junior mark follows the end of the name, so it is placed again after each new name.
    layOutName();
    card_->setData(player_);
    values_->setText(lang().number(player_->age) + "\n" + player_->post + "\n" +
                     lang().number(player_->displayPosition()));
}

void VPlayerDialog::layOutName()
{
    junior_->setPosition(ui::Spacing::right(*name_, spacing.gap), name_->y() + half(name_->height() - junior_->h()));
}

Rect VPlayerDialog::detailsBox() const
{
    // Measured from the bar, so it holds only after resize() of this class has placed it. With
    // left at 300 and the inner right at 800, the box is 490 wide, which leaves 10 free at the
    // right.
    const double left = ui::Spacing::right(*bar_, inset);
    return {left, innerT() + inset, innerR() - inset - left, innerH() - inset};
}

void VPlayerDialog::resize(double width, double height)
{
    VDialog::resize(width, height);
    picture_->setPosition(innerL(), innerT());
    picture_->setWidth(innerW());
    picture_->setHeight(innerH());
    card_->setPosition(innerL() + cardMargin, innerT() + inset);
    bar_->setPosition(ui::Spacing::right(*card_, cardMargin), innerT());
    bar_->setHeight(innerH());

    summary_->setPosition(innerL(), ui::Spacing::below(*card_, 15));
    // The summary runs from the inner left edge to the bar, which therefore has to be placed
    // first.
    summary_->setWidth(bar_->x() - innerL());
    summary_->setHeight(summaryBottom() - summary_->y());
    // Both texts cover the same box. One is aligned left and the other right, so each line reads
    // as a label with its value at the far end.
    for (ui::Text* column : {labels_.get(), values_.get()}) {
        column->setPosition(summary_->x() + inset, summary_->y() + inset);
        column->setWidth(summary_->width() - 2 * inset);
        column->setHeight(summary_->height() - 2 * inset);
    }
}

} // namespace fc::game
