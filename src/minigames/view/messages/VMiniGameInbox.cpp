/*
 * Puts the message list and one opened message side by side in a scroller, and slides between the
 * two pages. The back button is visible just while the message page is chosen, and resize reads
 * the current page from that. The write button, the back button and the list must be added before
 * the first resize, which uses them unchecked.
 */
#include "minigames/view/messages/VMiniGameInbox.h"

#include "foundation/promise/DelayTween.h"
#include "minigames/member/Member.h"
#include "minigames/view/messages/VMiniGameInboxMessage.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "ui/controls/Button.h"
#include "ui/lists/InfiniteList.h"

namespace fc::minigames {
namespace {

constexpr int gap = 20;
constexpr double slideSeconds = 0.2;

} // namespace

VMiniGameInbox::VMiniGameInbox(MiniGame& game) : VMiniGameView(game), scroller_(add<ui::Scroller>())
{
    // The player cannot drag sideways between the pages. Vertical scrolling is turned on by
    // turnPage for the message alone.
    scroller_->scrollingX = scroller_->scrollingY = false;
}

void VMiniGameInbox::addWrite(std::shared_ptr<ui::Button> button)
{
    write_ = addChild(std::move(button));
    write_->name = "write";
}

void VMiniGameInbox::addBack(std::shared_ptr<ui::Button> button)
{
    back_ = addChild(std::move(button));
    back_->name = "back";
    back_->setVisible(false);
    back_->click = {this, [this] { showList(); }};
}

void VMiniGameInbox::addList(std::shared_ptr<ui::InfiniteList<InboxMessagePtr>> list)
{
    list_ = scroller_->addChild(std::move(list));
    list_->signalClick.add(this, [this] {
        if (const auto message = list_->selectedItem())
            showMessage(*message);
    });
}

void VMiniGameInbox::setup(const Setup& setup)
{
    write_->click = setup.writeFn;
    replyFn_ = setup.replyFn;
    list_->setItems(setup.member->inbox->messages);
}

Promise<> VMiniGameInbox::showMessage(const InboxMessagePtr& message)
{
    message->isNew = false;
    // The old message is removed only now, not in showList, so it stays in view while the page
    // slides back.
    if (message_)
        message_->removeFromParent(true);
    message_ = scroller_->addChild(theme.createInboxMessage(*message));
    message_->setup({.message = message, .replyFn = replyFn_});
    // The new page needs its place and the content its size before the scroll begins.
    layOutPages();
    return turnPage(true);
}

void VMiniGameInbox::showList()
{
    // Refreshes the rows, as a message opened since then is no longer new.
    list_->updateItems();
    turnPage(false);
}

Promise<> VMiniGameInbox::turnPage(bool toMessage)
{
    back_->setVisible(toMessage);
    scroller_->scrollingY = toMessage;
    // Scrolling to the right takes a negative offset: with a width of 600, the message page lies
    // at -600.
    return delayTween(scroller_->scrollTo(toMessage ? -w() : 0, 0, slideSeconds, Ease::cubicInOut));
}

void VMiniGameInbox::resize(double width, double height)
{
    VMiniGameView::resize(width, height);
    write_->setX(width - write_->w());
    scroller_->setY(write_->h() + gap);
    scroller_->resize(width, height - scroller_->y());
    list_->resize(width, scroller_->h());
    layOutPages();
    // The message page's offset depends on the width, so going from 600 to 800 moves it from -600
    // to -800. No duration is given here, unlike in turnPage.
    scroller_->scrollTo(back_->visible() ? -width : 0, 0);
}

void VMiniGameInbox::layOutPages()
{
    if (message_) {
        message_->setX(w());
        message_->setW(w());
    }
    // Two pages wide, and at least as high as the scroller: 900 with a message of 1500 gives 1500,
    // with one of 300 it stays 900.
    scroller_->content().resize(2 * w(), std::max(scroller_->h(), message_ ? message_->h() : 0));
    scroller_->update();
}

} // namespace fc::minigames
