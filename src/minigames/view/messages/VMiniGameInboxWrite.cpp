/*
 * Runs the form in which a message is written. The parts are stacked in a scroller whose layout is
 * driven by hand from layOut, after each resize and each change of recipients. The message given
 * to setup is shared and edited in place: recipients change in it at once, while title and text
 * are copied into it when the send button is tapped. All parts must be added before setup or
 * resize.
 */
#include "minigames/view/messages/VMiniGameInboxWrite.h"

#include "minigames/view/theme/MiniGameTheme.h"
#include "ui/controls/Button.h"
#include "ui/layouts/LayoutFloat.h"
#include "ui/layouts/LayoutVertical.h"
#include "ui/text/Input.h"
#include "ui/text/InputAutoComplete.h"

namespace fc::minigames {
namespace {

constexpr int partGap = 10;
constexpr int recipientGap = 4;
constexpr int shortestTextarea = 200;

} // namespace

VMiniGameInboxWrite::VMiniGameInboxWrite(MiniGame& game) : VMiniGameView(game), scroller_(add<ui::Scroller>())
{
    scroller_->scrollingX = false;
    // The suggestions open among the parts, and must not take part in the layout.
    scroller_->content().setLayout<ui::LayoutVertical>(partGap).automatic = false;
}

template <class Part>
std::shared_ptr<Part> VMiniGameInboxWrite::stack(std::shared_ptr<Part> part)
{
    // With the automatic layout off, a part has to be registered with the layout as well as added
    // as a child. The registration comes first because the pointer is moved away afterwards.
    scroller_->content().layout->add(part);
    return scroller_->addChild(std::move(part));
}

void VMiniGameInboxWrite::addRecipientInput(std::shared_ptr<ui::Input> input)
{
    recipientInput_ = stack(std::move(input));
    recipientInput_->name = "recipient";
    // Chosen recipients get a container of their own right below the input, where their buttons
    // flow in rows.
    recipients_ = stack(std::make_shared<ui::Container>());
    recipients_->setLayout<ui::LayoutFloat>(recipientGap);
}

void VMiniGameInboxWrite::addTitleInput(std::shared_ptr<ui::Input> input)
{
    titleInput_ = stack(std::move(input));
    titleInput_->name = "subject";
}

void VMiniGameInboxWrite::addAutoComplete(std::shared_ptr<ui::InputAutoComplete<Value>> autoComplete)
{
    suggestions_ = std::move(autoComplete);
    suggestions_->itemSearchFormat = [](const Value& recipient) { return recipient["name"].text(); };
    // Needs the recipient input, so addRecipientInput must have been called before.
    suggestions_->attachTo(recipientInput_);
    suggestions_->signalSelected.add(this, [this](const std::optional<Value>& chosen) {
        if (chosen)
            onSuggestionChosen(*chosen);
    });
}

void VMiniGameInboxWrite::addMessageTextarea(std::shared_ptr<ui::Input> area)
{
    messageTextarea_ = stack(std::move(area));
    messageTextarea_->name = "text";
}

void VMiniGameInboxWrite::addSend(std::shared_ptr<ui::Button> button)
{
    send_ = stack(std::move(button));
    send_->name = "send";
}

void VMiniGameInboxWrite::setup(const Setup& setup)
{
    message_ = setup.message;
    titleInput_->setText(message_->title);
    messageTextarea_->setText(message_->text);
    // Clearing first keeps a second setup from listing the earlier recipients again.
    suggestions_->items.clear();
    for (const auto& recipient : setup.eligible)
        suggestions_->items.push_back(Record{{"id", recipient.id}, {"name", recipient.name}});
    // sendFn is copied into the click because setup is a reference that need not last until the
    // tap.
    send_->click = {this, [this, sendFn = setup.sendFn] {
                        message_->title = titleInput_->text();
                        message_->text = messageTextarea_->text();
                        return sendFn(message_);
                    }};
    showRecipients();
}

void VMiniGameInboxWrite::focus()
{
    messageTextarea_->focus();
}

void VMiniGameInboxWrite::onSuggestionChosen(const Value& suggestion)
{
    // Choosing someone who is already on the list changes nothing, so each id is added once and
    // one tap is enough to remove it.
    if (message_->hasRecipient(suggestion["id"].text()))
        return;
    message_->to.push_back({suggestion["id"].text(), suggestion["name"].text()});
    showRecipients();
}

void VMiniGameInboxWrite::showRecipients()
{
    recipients_->removeChildren(true);
    for (const auto& recipient : message_->to) {
        const auto button = recipients_->addChild(theme.createInboxRecipient(recipient));
        button->name = "recipient." + recipient.id;
        // The id is captured by value: the recipient reference points into message_->to, the very
        // list that the click erases from.
        button->click = {this, [this, id = recipient.id] {
                             std::erase_if(message_->to, [&](const auto& other) { return other.id == id; });
                             showRecipients();
                         }};
    }
    layOut();
}

void VMiniGameInboxWrite::resize(double width, double height)
{
    VMiniGameView::resize(width, height);
    for (ui::Container* part : std::initializer_list<ui::Container*>{recipientInput_.get(), recipients_.get(),
                                                                     titleInput_.get(), messageTextarea_.get()})
        part->setW(width);
    scroller_->resize(width, height);
    layOut();
}

void VMiniGameInboxWrite::layOut()
{
    // The order matters: the height of the recipients must be known before the content's layout
    // can place the text area, whose y is read below.
    recipients_->layout->update();
    recipients_->setH(recipients_->layout->childrenHeight());
    ui::Container& content = scroller_->content();
    content.layout->update();
    // The text gives way, as far as it can, so that the send button shows without scrolling.
    const double room = h() - messageTextarea_->y() - partGap - send_->h();
    // With h 600, the text area at y 150 and a send button 40 high, room is 600 - 150 - 10 - 40 =
    // 400. A configured height of 300 then stays 300, and one of 500 becomes 400. With h 300 room
    // is 100, and the area keeps its minimum of 200 and the form scrolls. The inner max keeps the
    // upper bound from falling below the lower one, which std::clamp requires.
    messageTextarea_->setH(
        std::clamp<double>(room, shortestTextarea, std::max(shortestTextarea, messageTextarea_->settings.height)));
    // The second pass moves the send button to below the text area's new height.
    content.layout->update();
    send_->setX(w() - send_->w());
    // The scroller's content takes the stacked height, and the scroller is then updated to match.
    content.resize(w(), content.layout->childrenHeight());
    scroller_->update();
}

void VMiniGameInboxWrite::dispose()
{
    // The drop-down is no child of this view.
    if (suggestions_)
        suggestions_->dispose();
    VMiniGameView::dispose();
}

} // namespace fc::minigames
