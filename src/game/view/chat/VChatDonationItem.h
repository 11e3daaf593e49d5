#pragma once

#include "foundation/promise/Promise.h"
#include "game/view/chat/VChatItem.h"
#include "ui/text/Timer.h"

namespace fc::ui {
class Button;
class IconLabel;
class ProgressBar;
} // namespace fc::ui

namespace fc::game {

/// A request for money: how far it has been met, and for the other members a button to give.
class VChatDonationItem : public VChatItem {
public:
    explicit VChatDonationItem(CMain& cmain);

    void setW(double w) override;

protected:
    void setup(const minigames::ChatItemPtr& newItem) override;
    double neededHeight() const override;

private:
    void give();

    std::shared_ptr<ui::ProgressBar> progress_;
    std::shared_ptr<ui::IconLabel> quantity_;
    std::shared_ptr<ui::Button> giveButton_;
    std::optional<ui::Timer> giveTimer_;
    Promise<> givePromise_;
};

} // namespace fc::game
