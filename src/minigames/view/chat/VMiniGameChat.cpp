/*
 * Shows a chat model as a list of rows and posts what the player types. setup() fills the list and
 * listens to the model, whose signals then add, remove or update single rows. The Enter key and
 * the submit button both go through post(), which lets one message out at a time. The input and
 * the button come from outside, and resize() uses both without checking for them.
 */
#include "minigames/view/chat/VMiniGameChat.h"

#include "foundation/records/MiniGameGuild.h"
#include "foundation/utils/Patch.h"
#include "minigames/view/chat/VMiniGameChatItem.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "platform/scene/input/Event.h"
#include "ui/controls/Button.h"
#include "ui/text/Input.h"

namespace fc::minigames {
namespace {

constexpr double rowSpacing = 20;
constexpr double scrollSeconds = 0.5;
constexpr int enterKey = 13;

} // namespace

VMiniGameChat::VMiniGameChat(MiniGame& game) : VMiniGameView(game)
{
    list = add<ui::InfiniteDynamicListInverted<ChatItemPtr>>([this](const ChatItemPtr& item) { return poolFor(*item); },
                                                             rowSpacing);
}

std::shared_ptr<ui::RendererPool> VMiniGameChat::poolFor(const MiniGameChatItem& item)
{
    const auto factory = theme.getChatItemFactory(item);
    auto& pool = pools_[factory.kind];
    // The first item of a kind fixes the factory for its pool, so rows of one kind must be
    // interchangeable.
    if (!pool)
        pool = std::make_shared<ui::RendererPool>(factory.create);
    return pool;
}

void VMiniGameChat::addInput(std::shared_ptr<ui::Input> newInput)
{
    input = addChild(std::move(newInput));
    input->name = "chatInput";
    // The server keeps no more than this of a message, and refuses a much longer one, which would be lost.
    input->setMaxChars(static_cast<int>(MiniGameGuild::MESSAGE_LONGEST));
    input->signalKeyUp.add(this, [this](const scene::KeyEvent& event) {
        if (event.keyCode == enterKey)
            post();
    });
    shake_.emplace(*input);
}

void VMiniGameChat::addSubmit(std::shared_ptr<ui::Button> button)
{
    submit = addChild(std::move(button));
    submit->name = "chatSubmit";
    submit->click = {this, [this] { return post(); }};
}

void VMiniGameChat::setup(const Setup& setup)
{
    patch(postFn_, setup.postFn);
    patch(chat, setup.chat);
    if (!chat)
        return;
    list->setItems(chat->items);
    list->tail();

    // A repeated setup() would otherwise leave listeners on the former chat, or double them on the
    // same one. They hang on following_ so that they can be dropped without the view's other
    // callbacks.
    following_.dropCallbacks();
    chat->signalItemAdded.add(&following_, [this](const ChatItemPtr& item) { onItemAdded(item); });
    chat->signalItemRemoved.add(&following_, [this](const ChatItemPtr& item) { onItemRemoved(item); });
    chat->signalItemUpdated.add(&following_, [this](const ChatItemPtr& item) { list->updateItem(item); });
}

void VMiniGameChat::cleanup()
{
    following_.dropCallbacks();
    VMiniGameView::cleanup();
}

void VMiniGameChat::onItemAdded(const ChatItemPtr& item)
{
    list->addItem(item);
    list->tail(scrollSeconds);
}

void VMiniGameChat::onItemRemoved(const ChatItemPtr& item)
{
    list->removeItem(item);
}

std::optional<Promise<>> VMiniGameChat::post()
{
    if (!postFn_ || !lastPost_.completed())
        return std::nullopt;
    const std::string text = input->text();
    // The input is emptied at once and gets the copied text back if the post fails. The error is
    // thrown on so that whoever holds the returned promise sees the failure too.
    input->setText("");
    lastPost_ = postFn_(text).otherwise(this, [this, text](const Err& error) {
        input->setText(text);
        shake_->play();
        throw error;
    });
    return lastPost_;
}

void VMiniGameChat::resize(double width, double height)
{
    VMiniGameView::resize(width, height);
    // Laid out from the bottom right: in 400 by 600, with a button of 80 by 40 and a gap of 10,
    // the button sits at 320, 560, the input is 310 wide and the list 550 high.
    submit->setPosition(width - submit->w(), height - submit->h());
    input->setY(submit->y());
    input->resize(submit->x() - spacing.gap, submit->h());
    list->resize(width, submit->y() - spacing.gap);
    list->tail();
}

} // namespace fc::minigames
