#pragma once

#include "game/controller/CServer.h"

namespace fc::game {

/// Stands in for the server, on the device: the login makes a ready-made club, every action is accepted, and what
/// would have to be read from a server fails as it does offline.
class CServerLocal : public CServer {
public:
    using CServer::CServer;

    Promise<> connection() override;
    Promise<Value> httpRequest(const std::string& method, const std::string& uri, Record params, Options options,
                               LateParams late = {}) override;

protected:
    void createMember();
    Value auctions() const;
};

} // namespace fc::game
