/*
 * Extends the mini-game chat with a button that asks the guild for money and two arrows that jump
 * to requests out of view. The ask button depends on the time stored with the member and on
 * myAsk_, the player's own open request, which the item callbacks keep up to date. The arrows are
 * polled: a repeating call looks for a request to give to in each direction and shows or hides
 * them. Both the polling and a tap on an arrow go through findGiftable().
 */
#include "game/view/chat/VChat.h"

#include "game/CMain.h"
#include "game/controller/GXLang.h"
#include "game/controller/GXMember.h"
#include "game/data/Data.h"
#include "game/model/Clock.h"
#include "game/view/theme/Theme.h"
#include "game/view/utils/ViewContext.h"
#include "platform/runtime/Loop.h"
#include "platform/scene/Juggler.h"
#include "ui/controls/Button.h"
#include "ui/display/Image.h"
#include "ui/text/Input.h"

#include <numbers>

namespace fc::game {

using minigames::ChatItemPtr;

namespace {

constexpr double buttonWidth = 70;
constexpr double buttonHeight = 80;
constexpr double arrowSize = 60;
constexpr double scrollSeconds = 0.5;

} // namespace

VChat::VChat(CMain& cmain) : VMiniGameChat(cmain), cmain(cmain)
{
    Theme& look = ViewContext(cmain).theme();
    spacing = look.defaultSpacing;
    addInput(look.createTextInput());
    addSubmit(look.createButtonMain(cmain.lang->t("lib.general.ok")));
    submit->resize(buttonWidth, buttonHeight);

    askButton_ = addChild(look.createButtonColor("orange", {}, look.currencyIcon(Currency::MONEY)));
    askButton_->name = "ask";
    askButton_->centerIcon();
    askButton_->resize(buttonWidth, buttonHeight);
    askButton_->click = {this, [this] { ask(); }};
    upButton_ = addArrow("buttons/arrow_left", -1);
    downButton_ = addArrow("buttons/arrow_right", 1);
}

std::shared_ptr<ui::Button> VChat::addArrow(const std::string& icon, int step)
{
    Theme& look = ViewContext(cmain).theme();
    auto button = addChild(look.createButtonColor("blue"));
    button->name = step < 0 ? "earlierRequest" : "laterRequest";
    button->resize(arrowSize, arrowSize);
    button->setVisible(false);
    // Searches again at the time of the tap, as the list may have moved since the arrows were last
    // updated. The row's y is negated because scrolling down moves the content up.
    button->click = {this, [this, step] {
                         if (const auto index = findGiftable(step))
                             list->scrollTo(0, -list->getItemY(*index), scrollSeconds);
                     }};
    const auto arrow = button->addChild(look.createImage(icon));
    arrow->centerPivot();
    arrow->setScale(0.5);
    // A quarter turn makes the left arrow point up and the right arrow point down.
    arrow->setRotation(std::numbers::pi / 2);
    arrow->setPosition(arrowSize / 2, arrowSize / 2);
    return button;
}

void VChat::setup(const Setup& setup)
{
    askFn_ = setup.askFn;
    giveFn = setup.giveFn;
    // Cleared before the base setup, so that a request of the player's own which arrives through
    // onItemAdded() during it is not lost again.
    myAsk_ = nullptr;
    VMiniGameChat::setup({.chat = setup.chat, .postFn = setup.postFn});
    updateAskButton();
    // What the arrows show changes with scrolling, with new items and with the mere passing of
    // time, when a waitTime runs out. Polling twice a second covers all three.
    arrowUpdates_ = cmain.juggler().repeatCall(this, 0.5, [this] { updateArrows(); });
}

void VChat::onItemAdded(const ChatItemPtr& item)
{
    VMiniGameChat::onItemAdded(item);
    if (item->type() == Data::guildDonationType && item->memberId == cmain.gxmember().memberId) {
        myAsk_ = item;
        updateAskButton();
    }
}

void VChat::onItemRemoved(const ChatItemPtr& item)
{
    VMiniGameChat::onItemRemoved(item);
    // Compares the item itself, so the removal of someone else's request leaves the button alone.
    if (item == myAsk_) {
        myAsk_ = nullptr;
        updateAskButton();
    }
}

// The time left until the player may ask again. It is 0 when no time is set and negative once the
// time has passed, so callers test for <= 0. With guildAskTime at 5000 and the clock at 3000 it
// gives 2000.
double VChat::askDelay() const
{
    const double time = cmain.gxmember().guildAskTime;
    return isSet(time) ? time - currentTime() : 0;
}

void VChat::updateAskButton()
{
    askButton_->setEnabled(canAsk());
    // Sets one timer for the end of the delay, which runs this method again; by then the delay is
    // over and no further timer is set. A request that is still open keeps the button disabled
    // even then, until onItemRemoved() clears it.
    if (const double delay = askDelay(); delay > 0)
        askTimer_ = Loop::current().after(this, delay, [this] { updateAskButton(); });
}

void VChat::ask()
{
    // Disabled before the call, so a second tap cannot send another request while the first is
    // under way.
    askButton_->setEnabled(false);
    if (askFn_)
        askFn_().after(this, [this] { updateAskButton(); });
}

int VChat::nearestOutOfView(int step) const
{
    if (step < 0)
        return list->indexStart() - 1;
    // The list keeps rows ready below the view, so its indexEnd() may lie a row or two beyond the first hidden one.
    const double bottom = list->viewport().y + list->viewport().height;
    // Walks down to the first row that starts at or below the bottom edge; a row that is partly
    // visible counts as in view. With the edge at 400 and rows at 250 and 400, the second is
    // returned. If every row starts above the edge, the result is numItems().
    int index = list->indexStart() + 1;
    while (index < list->numItems() && list->getItemY(index) < bottom)
        ++index;
    return index;
}

std::optional<int> VChat::findGiftable(int step) const
{
    // The bounds are checked before the first access, because the start may be -1 at the top of
    // the list or numItems() at its end; the result is then empty.
    for (int index = nearestOutOfView(step); index >= 0 && index < list->numItems(); index += step) {
        const auto& item = *list->items()[index];
        // Skips the player's own requests and those whose waitTime has not passed yet. A missing
        // waitTime counts as 0, so such a request can be given to.
        if (item.type() == Data::guildDonationType && item.memberId != cmain.gxmember().memberId &&
            item.m["waitTime"].numberOr(0) < currentTime())
            return index;
    }
    return std::nullopt;
}

void VChat::updateArrows()
{
    upButton_->setVisible(findGiftable(-1).has_value());
    downButton_->setVisible(findGiftable(1).has_value());
}

void VChat::resize(double width, double height)
{
    VMiniGameChat::resize(width, height);
    askButton_->setY(height - askButton_->h());
    input->setX(ui::Spacing::right(*askButton_, spacing.gap));
    // The input takes what is left between the two buttons, so its x has to be set first. With
    // submit at 500, the input at 80 and a gap of 10, it becomes 410 wide.
    input->setW(submit->x() - spacing.gap - input->x());
    upButton_->setX(width - arrowSize);
    downButton_->setPosition(width - arrowSize, list->h() - arrowSize);
}

} // namespace fc::game
