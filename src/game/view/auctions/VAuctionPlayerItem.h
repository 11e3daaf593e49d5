#pragma once

#include "game/view/player/VPlayerItem.h"

namespace fc::ui {
class Button;
}

namespace fc::game {

struct Auction;

/// A player on sale, with the best offer and the time left.
class VAuctionPlayerItem : public VPlayerItem<std::shared_ptr<Auction>> {
public:
    explicit VAuctionPlayerItem(CMain& cmain);

    void setData(const Item& auction) override;

    /// Green while the member leads, red once outbid, and otherwise white.
    static scene::Color standingColor(const Auction& auction);

    std::shared_ptr<ui::IconLabel> price;
    std::shared_ptr<ui::IconLabel> time;
    /// It has no action: a tap on it is a tap on the row.
    std::shared_ptr<ui::Button> bidButton;
};

} // namespace fc::game
