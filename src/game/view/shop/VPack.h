/*
 * Declares a card that shows an offer with its goods, price and remaining time, and that reports
 * when this time is over.
 */
#pragma once

#include "foundation/promise/Promise.h"
#include "game/view/utils/VContainer.h"
#include "ui/animations/CycledAnimationScale.h"
#include "ui/listeners/TouchListener.h"
#include "ui/text/Timer.h"

namespace fc::minigames {
class Pack;
}

namespace fc::ui {
class Button;
class IconLabel;
class Image;
class Text;
} // namespace fc::ui

namespace fc::game {

class VFormationFieldPlayer;
class VReward;

/// The card of an offer. A tap anywhere on it buys the pack.
class VPack : public VContainer {
public:
    struct Setup {
        std::shared_ptr<minigames::Pack> pack;
    };

    explicit VPack(CMain& cmain);

    void setup(const Setup& setup);
    void setW(double w) override;
    void setH(double h) override;

    Callback<Promise<>(const std::shared_ptr<minigames::Pack>&)> buyPackFn;
    /// The time of the offer has run out.
    Signal<> signalEnded;

private:
    void addCountdown();
    void showPlayer(const Value& goods);
    // Also sets the visibility of picture_, which showPlayer() reads, so it has to be called
    // before that.
    void showCurrencies(const Value& goods);
    void layOut();
    void centerCountdown();

    // Null until setup() brings a pack, and a tap does nothing until then.
    std::shared_ptr<minigames::Pack> pack_;
    std::shared_ptr<ui::Image> background_;
    std::shared_ptr<ui::Image> banner_;
    std::shared_ptr<ui::Text> title_;
    std::shared_ptr<ui::Image> picture_;
    std::shared_ptr<VFormationFieldPlayer> figure_;
    std::shared_ptr<ui::Text> caption_;
    std::shared_ptr<ui::Image> plate_;
    std::shared_ptr<VReward> vreward_;
    std::shared_ptr<ui::IconLabel> quality_;
    std::shared_ptr<ui::IconLabel> expiry_;
    std::shared_ptr<ui::Button> buyButton_;
    // Optional because addCountdown() builds it once expiry_ exists. Like pulse_, it is declared
    // after expiry_ and so destroyed before it.
    std::optional<ui::Timer> countdown_;
    std::optional<ui::CycledAnimationScale> pulse_;
    ui::TouchListener touches_{this};
};

} // namespace fc::game
