/*
 * Computes the time left in an auction, maps its fields to JSON, and turns a listing filter into
 * request values. An unset criterion becomes nullopt rather than an empty value.
 */
#include "game/model/team/Auction.h"

#include "foundation/meta/JsonTable.h"
#include "game/model/Clock.h"
#include "game/model/team/Team.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace fc::game {

double Auction::relativeTime() const
{
    // Turns negative once the end has passed, which finished() relies on.
    return endTime - currentTime();
}

const JsonTable<Auction>& Auction::jsonTable()
{
    static const JsonTable<Auction> table({
        {"auctionId", &Auction::auctionId},
        {"player", &Auction::player},
        {"value", &Auction::value},
        {"valueMax", &Auction::valueMax},
        {"endTime", &Auction::endTime},
        {"team", &Auction::team},
        {"own", &Auction::own},
        {"followed", &Auction::followed},
    });
    return table;
}

std::optional<std::string> AuctionFilter::getPosts() const
{
    if (posts.empty())
        return std::nullopt;
    return fmt::to_string(fmt::join(posts, ","));
}

std::optional<double> AuctionFilter::getQuality() const
{
    // A missing quality is tested as 0, and the optional is handed on only if isSet accepts that
    // number.
    return isSet(quality.value_or(0)) ? quality : std::nullopt;
}

Value AuctionFilter::toJSON() const
{
    return Record{{"posts", getPosts()}, {"quality", getQuality()}};
}

} // namespace fc::game
