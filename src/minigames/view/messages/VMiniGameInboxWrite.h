#pragma once

#include "foundation/promise/Promise.h"
#include "minigames/messages/MiniGameInbox.h"
#include "minigames/view/VMiniGameView.h"

namespace fc::ui {
class Button;
class Input;
template <class Item>
class InputAutoComplete;
class Scroller;
} // namespace fc::ui

namespace fc::minigames {

/// The form of a new message or a reply. Recipients are picked from suggestions, and a tap on one removes it.
class VMiniGameInboxWrite : public VMiniGameView {
public:
    struct Setup {
        std::vector<MiniGameInboxRecipient> eligible;
        InboxMessagePtr message;
        Callback<Promise<>(const InboxMessagePtr&)> sendFn;
    };

    explicit VMiniGameInboxWrite(MiniGame& game);

    /// The parts stack in the order in which they are added. A suggestion is a record of `id` and `name`.
    void addRecipientInput(std::shared_ptr<ui::Input> input);
    void addTitleInput(std::shared_ptr<ui::Input> input);
    void addAutoComplete(std::shared_ptr<ui::InputAutoComplete<Value>> autoComplete);
    void addMessageTextarea(std::shared_ptr<ui::Input> area);
    void addSend(std::shared_ptr<ui::Button> button);

    void setup(const Setup& setup);
    /// Gives the keyboard to the text.
    void focus();
    void resize(double width, double height) override;
    void dispose() override;

private:
    template <class Part>
    std::shared_ptr<Part> stack(std::shared_ptr<Part> part);
    void onSuggestionChosen(const Value& suggestion);
    void showRecipients();
    void layOut();

    InboxMessagePtr message_;
    std::shared_ptr<ui::Scroller> scroller_;
    std::shared_ptr<ui::Input> recipientInput_;
    std::shared_ptr<ui::Container> recipients_;
    std::shared_ptr<ui::InputAutoComplete<Value>> suggestions_;
    std::shared_ptr<ui::Input> titleInput_;
    std::shared_ptr<ui::Input> messageTextarea_;
    std::shared_ptr<ui::Button> send_;
};

} // namespace fc::minigames
