/*
 * Fills one row of the bid dialog's facts, with the text from valueOf and the colour of the best
 * bidder from the same rule that colours prices in the auction list.
 */
#include "game/view/auctions/VAuctionAttributeItem.h"

#include "foundation/utils/StringUtils.h"
#include "game/controller/GXLang.h"
#include "game/model/team/Auction.h"
#include "game/model/team/Team.h"
#include "game/view/auctions/VAuctionPlayerItem.h"
#include "ui/text/IconLabel.h"

namespace fc::game {

void VAuctionAttributeItem::setData(const Item& item)
{
    const auto& [auction, attribute] = item;
    show("auctions", attribute, valueOf(*auction, attribute), attribute == "time");
    // White is set explicitly, so a row that gets another attribute does not keep the bidder's
    // colour.
    value_->label->setColor(attribute == "bestBidder" ? VAuctionPlayerItem::standingColor(*auction) : scene::white);
}

std::string VAuctionAttributeItem::valueOf(const Auction& auction, const std::string& attribute) const
{
    if (attribute == "bestBidder")
        return auction.team ? StringUtils::truncate(auction.team->name, 18) : "-";
    if (attribute == "currentOffer")
        return lang().numberShort(auction.value);
    // Reached for "time" and for any unknown key. An auction past its end, at -3 say, counts as 0.
    return lang().time(std::max(0.0, auction.relativeTime()));
}

} // namespace fc::game
