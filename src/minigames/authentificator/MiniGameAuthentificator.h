#pragma once

#include "foundation/promise/Promise.h"
#include "minigames/MiniGameController.h"

namespace fc::multiplatform {
struct GameCenterPlayer;
}

namespace fc::minigames {

/// Decides who the player is at the login, and ties the account to outside identities. An operation that switches
/// account reboots the game instead of settling; one that the player abandons rejects with "cancelled".
class MiniGameAuthentificator : public MiniGameController {
public:
    using MiniGameController::MiniGameController;

    /// At the very start of the boot.
    virtual void init() {}
    /// Before and after every login request.
    virtual Promise<> login();
    virtual Promise<> postLogin() { return resolved(); }
    /// The boot waits for it before the game is ready.
    virtual Promise<> onReady() { return resolved(); }
    /// When the member's local copy is wiped.
    virtual void reset() {}
    virtual Record getConnectParameters(bool isFirstConnection);

    /// `verif` is the service's proof of the login. When the identity belongs to another account, the player chooses.
    Promise<> link(const std::string& service, const std::string& login, const std::string& verif);
    Promise<> linkGamecenter(bool force = false);
    Promise<> unlinkGamecenter();
    Promise<> linkFacebook(bool force = false);
    Promise<> unlinkFacebook();
    /// Asks no question.
    Promise<> unlinkDevice();

protected:
    Promise<> linkGamecenterWithPlayer(const multiplatform::GameCenterPlayer& player);
    /// Asks whether to end the link on this device only, or else on the account too.
    Promise<> unlink(const std::string& service, Record params = {});

private:
    Promise<> resolveConflict(const Record& request, const Value& reply);
    Promise<> overrideLink(Record request);
    Value trackingSource() const;
};

} // namespace fc::minigames
