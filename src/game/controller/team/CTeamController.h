#pragma once

#include "game/controller/team/CTeam.h"
#include "platform/runtime/Subscription.h"

#include <functional>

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

    /// The send of a batch, a moment after its last change. It waits on the juggler, which stands still while the game
    /// is in the background, and the game may be shut down there before it moves again. What the batch holds is already
    /// applied and paid for on the device, so going to the background, closing the window or a reboot sends it at once.
    class PlannedSend {
    public:
        /// Replaces the former plan.
        void plan(CTeamController& owner, double delay, std::function<void()> send);
        /// Sends what is planned, if anything, without waiting.
        void now();

    private:
        std::function<void()> send_;
        Subscription timer_;
        Subscription leaving_;
        Subscription closing_;
        Subscription rebooting_;
    };

    CCurrencies& currencies() const;
    /// The object that the team holds now for this player, or null once he has left it. A club read again replaces
    /// the squad's objects, while a payment that waits for a purchase still holds the one that was tapped.
    std::shared_ptr<Player> held(const std::shared_ptr<Player>& player) const;
    /// Advertisements that fail are simply not shown.
    void preloadAd(const std::string& placement);
    void showAd(const std::string& placement);
};

} // namespace fc::game
