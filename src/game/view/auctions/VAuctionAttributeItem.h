#pragma once

#include "game/view/player/VAttributeRow.h"

namespace fc::game {

struct Auction;

struct AuctionAttribute {
    std::shared_ptr<Auction> auction;
    /// "bestBidder", "currentOffer" or "time".
    std::string attribute;
};

/// One fact about an auction, in the bid dialog.
class VAuctionAttributeItem : public VAttributeRow, public ui::IInfiniteContainerItem<AuctionAttribute> {
public:
    using Item = AuctionAttribute;

    explicit VAuctionAttributeItem(CMain& cmain) : VAttributeRow(cmain, 250) {}

    void setData(const Item& item) override;

private:
    std::string valueOf(const Auction& auction, const std::string& attribute) const;
};

} // namespace fc::game
