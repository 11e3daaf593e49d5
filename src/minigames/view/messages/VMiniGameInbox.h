#pragma once

#include "foundation/promise/Promise.h"
#include "minigames/messages/MiniGameInbox.h"
#include "minigames/view/VMiniGameView.h"

namespace fc::ui {
class Button;
template <class Item>
class InfiniteList;
class Scroller;
} // namespace fc::ui

namespace fc::minigames {

class Member;
class VMiniGameInboxMessage;

/// Two pages side by side: the list of messages, and the one that is open.
class VMiniGameInbox : public VMiniGameView {
public:
    struct Setup {
        std::shared_ptr<Member> member;
        Callback<Promise<>()> writeFn;
        Callback<Promise<>(const InboxMessagePtr&)> replyFn;
    };

    explicit VMiniGameInbox(MiniGame& game);

    void addWrite(std::shared_ptr<ui::Button> button);
    void addBack(std::shared_ptr<ui::Button> button);
    void addList(std::shared_ptr<ui::InfiniteList<InboxMessagePtr>> list);

    void setup(const Setup& setup);
    /// Marks it read, and fulfils when its page has slid in.
    Promise<> showMessage(const InboxMessagePtr& message);
    void resize(double width, double height) override;

private:
    void showList();
    Promise<> turnPage(bool toMessage);
    void layOutPages();

    Callback<Promise<>(const InboxMessagePtr&)> replyFn_;
    std::shared_ptr<ui::Button> write_;
    std::shared_ptr<ui::Button> back_;
    std::shared_ptr<ui::Scroller> scroller_;
    std::shared_ptr<ui::InfiniteList<InboxMessagePtr>> list_;
    std::shared_ptr<VMiniGameInboxMessage> message_;
};

} // namespace fc::minigames
