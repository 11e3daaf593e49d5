/*
 * Declares the market page, where setup() and setAuctions() exchange the rows' items and update()
 * refreshes the rows in between.
 */
#pragma once

#include "game/view/utils/VPage.h"
#include "ui/lists/InfiniteList.h"

namespace fc::game {

struct Auction;

/// The transfer market's page.
class VAuctions : public VPage {
public:
    using AuctionPtr = std::shared_ptr<Auction>;
    struct Setup {
        // Unset leaves the list as it is, while an empty vector clears it down to the header.
        std::optional<std::vector<AuctionPtr>> auctions;
        Callback<void(const AuctionPtr&)> selectFn;
        PackFn packFn;
    };

    explicit VAuctions(CMain& cmain);

    void setup(const Setup& setup);
    /// The list stays scrolled where it is.
    void setAuctions(const std::vector<AuctionPtr>& auctions) { list_->replaceItems(insertHeader(auctions)); }
    // The items stay the same, but the time left that they show runs down.
    void update() override { list_->updateItems(); }

private:
    Callback<void(const AuctionPtr&)> selectFn_;
    std::shared_ptr<ui::InfiniteList<AuctionPtr>> list_;
};

} // namespace fc::game
