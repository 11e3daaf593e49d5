#pragma once

#include "minigames/view/chat/VMiniGameChat.h"

namespace fc::game {

class CMain;

/// The guild's chat, with a button that asks for money and two arrows that lead to requests out of view.
class VChat : public minigames::VMiniGameChat {
public:
    using GiveFn = Callback<Promise<>(const minigames::MiniGameChatItem& ask)>;
    struct Setup {
        std::shared_ptr<minigames::MiniGameChat> chat;
        Callback<Promise<>(const std::string& text)> postFn;
        Callback<Promise<>()> askFn;
        GiveFn giveFn;
    };

    explicit VChat(CMain& cmain);

    void setup(const Setup& setup);
    void resize(double width, double height) override;
    bool canAsk() const { return askDelay() <= 0 && !myAsk_; }

    CMain& cmain;
    GiveFn giveFn;

protected:
    void onItemAdded(const minigames::ChatItemPtr& item) override;
    void onItemRemoved(const minigames::ChatItemPtr& item) override;

private:
    /// The step is -1 towards the oldest item and 1 towards the newest.
    std::shared_ptr<ui::Button> addArrow(const std::string& icon, int step);
    /// The row next to those in view, which may be past either end of the list.
    int nearestOutOfView(int step) const;
    /// The index of the nearest request out of view that the player can give to.
    std::optional<int> findGiftable(int step) const;
    void updateArrows();
    double askDelay() const;
    void updateAskButton();
    void ask();

    Callback<Promise<>()> askFn_;
    minigames::ChatItemPtr myAsk_;
    std::shared_ptr<ui::Button> askButton_;
    std::shared_ptr<ui::Button> upButton_;
    std::shared_ptr<ui::Button> downButton_;
    Subscription askTimer_;
    Subscription arrowUpdates_;
};

} // namespace fc::game
