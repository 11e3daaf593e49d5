#pragma once

#include "game/controller/Controller.h"
#include "platform/runtime/Subscription.h"

#include <optional>

namespace fc::game {

class CCity;

/// Reads the club again from the server into the models that the screens hold, once this device has fallen behind it:
/// another device of the member has changed the club, or the server has refused what this one still showed. The
/// identity maps change the city and the teams in place, so the screens go on with them.
class CClubSync : public Controller {
public:
    explicit CClubSync(CCity& ccity);

    /// Listens for the server's word that another device has changed the club.
    void init();
    void dispose() override;

    /// The server has refused what this device showed, for a reason that the club on the server explains: tells the
    /// player in the refusal's words, and takes the server's club. No reboot: the game itself is not at fault.
    void behind(const Err& refusal);
    /// What waits in batches goes first, so that the club read back holds it. A call while one runs reads once more
    /// after it, since the change that it answers may have come too late for the first.
    Promise<> resync();
    /// How many times the club has been read again into the models. A credit that the server made while this count
    /// stood is held in every club read since.
    unsigned reads() const { return reads_; }

private:
    void adopt(const Value& club);

    CCity& ccity_;
    std::optional<Promise<>> running_;
    bool again_ = false;
    bool warningShown_ = false;
    unsigned reads_ = 0;
    Subscription changes_;
};

} // namespace fc::game
