#pragma once

#include "game/controller/team/CTeam.h"

namespace fc::game {

class CCurrencies;
class City;

/// The base of the parts of a CTeam.
class CTeamController : public Controller {
public:
    explicit CTeamController(CTeam& cteam) : Controller(cteam.cmain), cteam(cteam) {}

    CTeam& cteam;

    Team& team() const { return *cteam.team; }
    City& city() const;

protected:
    /// Seconds after the last change at which a batch of them is sent.
    static constexpr double batchDelay = 3;

    CCurrencies& currencies() const;
    /// Advertisements that fail are simply not shown.
    void preloadAd(const std::string& placement);
    void showAd(const std::string& placement);
};

} // namespace fc::game
