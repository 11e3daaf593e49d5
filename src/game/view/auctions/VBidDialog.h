#pragma once

#include "game/view/auctions/VAuctionAttributeItem.h"
#include "game/view/player/VPlayerDialog.h"

namespace fc::ui {
class Input;
}

namespace fc::game {

/// A player on sale, the state of his auction, and the offer that the member is preparing.
class VBidDialog : public VPlayerDialog {
public:
    struct Setup {
        std::shared_ptr<Auction> auction;
        Callback<Promise<>(const std::shared_ptr<Auction>&, double price)> bidFn;
    };

    void init() override;
    /// Starts from an offer a step above the present one.
    void setup(const Setup& setup);
    void update() override;
    /// The lot as a newer list has it. An offer that the bidding has caught up with becomes a step above it again.
    void follow(const std::vector<std::shared_ptr<Auction>>& lots);
    void resize(double width, double height) override;
    void afterHide() override;

    /// Ten per cent more, rounded down, and at least one point.
    static double raised(double price) { return price + std::max(std::floor(price / 10), 1.0); }

private:
    void addPriceField();
    void readPrice();
    void setPrice(std::optional<double> price);
    void showCost();
    Promise<> bid();

    Setup setup_;
    /// Unset while the field holds no digit.
    std::optional<double> price_;
    std::shared_ptr<ui::InfiniteList<AuctionAttribute>> facts_;
    std::shared_ptr<ui::Input> field_;
    std::shared_ptr<ui::Button> raise_;
    std::shared_ptr<ui::Button> bid_;
};

} // namespace fc::game
