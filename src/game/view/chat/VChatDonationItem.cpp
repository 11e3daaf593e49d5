/*
 * Shows a request for a currency as a progress bar with a quantity beside it, and lets other
 * members give through a button. setup() reads the item's state and sets the bar, the button and a
 * countdown on the button's label. give() hands the item to the giveFn of the VChat that holds the
 * list, and givePromise_ remembers that a gift is under way so that a refresh of the same row does
 * not enable the button early.
 */
#include "game/view/chat/VChatDonationItem.h"

#include "game/controller/GXLang.h"
#include "game/model/Clock.h"
#include "game/view/chat/VChat.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/Button.h"
#include "ui/controls/ProgressBar.h"
#include "ui/display/Image.h"
#include "ui/text/IconLabel.h"
#include "ui/text/Text.h"

namespace fc::game {

VChatDonationItem::VChatDonationItem(CMain& cmain) : VChatItem(cmain)
{
    name = "chatDonation";
    addBubble();
    progress_ = addChild(theme().createProgressBar());
    progress_->label->setVisible(false);
    quantity_ = addChild(theme().createIconLabelImage(theme().currencyIcon(Currency::MONEY)));

    const std::string giveText = lang().t("guilds.actions.give");
    giveButton_ = addChild(theme().createButtonMain(giveText));
    giveButton_->name = "give";
    giveButton_->label->format().horizontalAlign = ui::HAlign::left;
    giveButton_->addTag(theme().createIconLabel({}, '(' + lang().t("lib.general.free") + ')'));
    giveButton_->resize(300, giveButton_->h());
    giveButton_->click = {this, [this] { give(); }};

    // Works on the button's own label, so the button has to exist first.
    giveTimer_.emplace(giveButton_->label, giveText);
    giveTimer_->formatter = [this](double ms) { return lang().time(ms, true); };
    giveTimer_->signalComplete.add(this, [this] { giveButton_->setEnabled(true); });
}

void VChatDonationItem::setup(const minigames::ChatItemPtr& newItem)
{
    // Worked out before the base setup, which replaces the item. It is true only when the same
    // item is set again while its gift is still pending; a row that moves on to another item
    // starts afresh.
    const bool giving = newItem == item && !givePromise_.completed();
    VChatItem::setup(newItem);
    const Value& state = item->m;
    if (!state.has("nb"))
        return;

    // Never negative: a waitTime of 5000 at a clock of 3000 leaves 2000, and one that has passed
    // gives exactly 0, which the test for enabling the button relies on.
    const double wait = std::max(0.0, state["waitTime"].numberOr(0) - currentTime());
    // A total below 1 counts as 1, which rules out a division by zero. An nb of 3 out of a total
    // of 12 fills a quarter of the bar.
    progress_->setProgress(state["nb"].numberOr(0) / std::max(1.0, state["total"].numberOr(1)));
    giveButton_->setVisible(!isOwn());
    giveButton_->setEnabled(wait == 0 && !giving);
    giveTimer_->setTime(wait);
    // A type that is missing or unknown is shown as money.
    const Currency::Kind kind = Currency::named(state["type"].textOr()).value_or(Currency::MONEY);
    quantity_->iconImage()->setTexture(theme().currencyIcon(kind));
    quantity_->setText(lang().number(state["quantity"].numberOr(0)));
}

void VChatDonationItem::give()
{
    // The callback is looked up through the list's parent at each tap, so a row outside a VChat,
    // or in one without a giveFn, does nothing.
    const auto* chat = list ? dynamic_cast<const VChat*>(list->parent()) : nullptr;
    if (!chat || !chat->giveFn)
        return;
    giveButton_->setEnabled(false);
    // The row may show another item by the time the gift fails, and that item's button must not be
    // touched. Hence the captured item is compared with the current one. After a success the
    // button stays off until setup() or the timer enables it.
    givePromise_ = chat->giveFn(*item).otherwise(this, [this, asked = item](const Err&) {
        if (item == asked)
            giveButton_->setEnabled(true);
    });
}

double VChatDonationItem::neededHeight() const
{
    // A hidden button adds neither its height nor the gap, so visibility has to be set before this
    // is asked. With a base of 60, a bar of 30, a gap of 10 and a button of 80 it gives 180, or 90
    // on the player's own request.
    return VChatItem::neededHeight() + progress_->h() + (giveButton_->visible() ? spacing.gap + giveButton_->h() : 0);
}

void VChatDonationItem::setW(double w)
{
    VChatItem::setW(w);
    progress_->setPosition(spacing.spacingL(), ui::Spacing::below(*title, spacing.gap));
    // Placed from the right edge before the bar is sized, since the bar fills the space up to the
    // quantity, with a width of at least 1.
    quantity_->setPosition(w - spacing.spacingR() - quantity_->w(),
                           progress_->y() + half(progress_->h() - quantity_->h()));
    progress_->setW(std::max(1.0, quantity_->x() - spacing.gap - progress_->x()));
    giveButton_->setPosition(ui::Spacing::center(*progress_, *giveButton_),
                             ui::Spacing::below(*progress_, spacing.gap));
    // A button wider than the bar would stick out to the left when centred. For a bar at 20 that
    // is 200 wide, a button of 300 would land at -30, and is moved back to 20.
    giveButton_->setX(std::max(giveButton_->x(), progress_->x()));
}

} // namespace fc::game
