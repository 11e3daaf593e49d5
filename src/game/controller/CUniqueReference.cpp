/*
 * Registers cities, teams and auctions under their id keys, and on destruction makes the teams it
 * holds leave their competitions.
 */
#include "game/controller/CUniqueReference.h"

#include "foundation/meta/JsonTable.h"
#include "game/model/city/City.h"
#include "game/model/team/Auction.h"
#include "game/model/team/Team.h"

namespace fc::game {

CUniqueReference::CUniqueReference()
{
    enrol<City>("cityId");
    enrol<Team>("teamId");
    enrol<Auction>("auctionId");
}

CUniqueReference::~CUniqueReference()
{
    for (const auto& team : all<Team>())
        team->leaveCompetitions();
}

} // namespace fc::game
