#include "game/view/auctions/VAuctionPlayerItem.h"

#include "game/controller/GXLang.h"
#include "game/model/team/Auction.h"
#include "game/model/team/Player.h"
#include "game/view/player/VPlayerPosition.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/Button.h"

namespace fc::game {

namespace {

/// The club's own sale is told by a blue price. A pure blue (0x0000FF) all but vanishes on the list's dark blue rows,
/// so it is this light one, which reads on both stripes.
constexpr scene::Color colorOwnSale = 0x5AB4FF;
constexpr scene::Color colorLeading = 0x00FF00;

} // namespace

VAuctionPlayerItem::VAuctionPlayerItem(CMain& cmain)
    : VPlayerItem(cmain),
      price(cells.createIconCell("icons/icon_recruiterPoints")),
      time(cells.createIconCell("icons/icon_time")),
      bidButton(theme().createButtonColor("yellow", lang().t("auctions.actions.bid")))
{
    columnsWidth = 170;
    bidButton->setH(70);
    cells.post->setVisible(false);
    cells.setColumns({cells.quality, cells.age, price, time, bidButton});
}

scene::Color VAuctionPlayerItem::standingColor(const Auction& auction)
{
    if (auction.valueMax.value_or(0) != 0)
        return colorLeading;
    return auction.followed ? Theme::colorAlert : scene::white;
}

void VAuctionPlayerItem::setData(const Item& auction)
{
    VPlayerItem::setData(auction);
    cells.show(auction ? auction->player.get() : nullptr);
    // The market takes no bid on the club's own sale.
    bidButton->setVisible(auction && !auction->finished() && !auction->own);
    if (!auction) {
        PlayerCells::fillIconCell(*price, lang().t("auctions.attributes.price"), true);
        PlayerCells::fillIconCell(*time, lang().t("auctions.attributes.time"), true);
        price->label->setColor(scene::white);
        return;
    }
    cells.badge->setText(auction->player->post);
    PlayerCells::fillIconCell(*price, lang().number(auction->value), false);
    PlayerCells::fillIconCell(*time, lang().time(std::max(0.0, auction->relativeTime())), false);
    price->label->setColor(auction->own ? colorOwnSale : standingColor(*auction));
}

} // namespace fc::game
