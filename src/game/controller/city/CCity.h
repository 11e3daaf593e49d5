#pragma once

#include "game/controller/Controller.h"

#include <memory>

namespace fc::game {

class CBuildings;
class CCityServer;
class CClubSync;
class CCurrencies;
class CHelp;
class City;
class CTeam;

/// Runs the player's city, and links the controllers of the club to each other.
class CCity : public Controller {
public:
    explicit CCity(CMain& cmain);
    ~CCity() override;

    std::shared_ptr<City> city;
    const std::unique_ptr<CBuildings> cbuildings;
    const std::unique_ptr<CCurrencies> ccurrencies;
    const std::unique_ptr<CCityServer> cserver;
    const std::unique_ptr<CHelp> chelp;
    const std::unique_ptr<CClubSync> csync;
    std::shared_ptr<CTeam> cteam;
    std::shared_ptr<CTeam> cteamJunior;

    void init(std::shared_ptr<City> playersCity);
    /// Ends the works that are due, then produces. Both go by the clock, so one call makes up for any absence.
    void enterFrame();
    void addXp(double xp);
    /// Sends the trainings, heals and tactics that wait in either team, as is due before a player leaves one or the
    /// club is read again.
    void sendPendingBatches();
    void dispose() override;
};

} // namespace fc::game
