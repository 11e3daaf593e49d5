/*
 * Owns the parts that run the player's city and drives their start, frame ticks and disposal; the
 * parts reach the city and one another through this object.
 */
#include "game/controller/city/CCity.h"

#include "game/controller/city/CBuildings.h"
#include "game/controller/city/CCityServer.h"
#include "game/controller/city/CClubSync.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/city/CHelp.h"
#include "game/controller/team/CTeam.h"
#include "game/model/city/City.h"

namespace fc::game {

CCity::CCity(CMain& cmain)
    : Controller(cmain),
      cbuildings(std::make_unique<CBuildings>(*this)),
      ccurrencies(std::make_unique<CCurrencies>(*this)),
      cserver(std::make_unique<CCityServer>(*this)),
      chelp(std::make_unique<CHelp>(*this)),
      csync(std::make_unique<CClubSync>(*this))
{}

// Defined here because the unique_ptr members need complete types, which the header only
// forward-declares.
CCity::~CCity() = default;

void CCity::init(std::shared_ptr<City> playersCity)
{
    // Must come first: the parts reach the city through this pointer, and CCityServer::init()
    // walks its buildings at once.
    city = std::move(playersCity);
    cbuildings->init();
    ccurrencies->init();
    cserver->init();
    csync->init();
}

void CCity::enterFrame()
{
    cbuildings->enterFrame();
    ccurrencies->enterFrame();
}

void CCity::addXp(double xp)
{
    city->addXp(xp);
}

void CCity::sendPendingBatches()
{
    // The list copies both pointers, so a team stays alive while its batches are sent.
    for (const auto& team : {cteam, cteamJunior})
        if (team)
            team->sendBatches();
}

void CCity::dispose()
{
    cbuildings->dispose();
    ccurrencies->dispose();
    cserver->dispose();
    chelp->dispose();
    csync->dispose();
    Controller::dispose();
}

} // namespace fc::game
