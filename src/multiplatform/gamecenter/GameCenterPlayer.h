#pragma once

#include <string>

namespace fc::multiplatform {

/// The player who is signed in at the games service.
struct GameCenterPlayer {
    /// The member field and the login parameter that carry the id.
    std::string idName;
    std::string gameCenterId;
    std::string username;
    /// The service's proof of the id, which the game server checks before it links. A credential: never log it.
    std::string token;

    std::string toString() const { return idName + "=" + gameCenterId + " username=" + username; }
};

} // namespace fc::multiplatform
