#pragma once

#include "game/controller/city/CCityController.h"
#include "game/model/city/Currency.h"

namespace fc::game {

class Building;

/// The city's requests. One about a new building waits until the server has given that an id.
class CCityServer : public CCityController {
public:
    using CCityController::CCityController;

    void init();

    Promise<> addBuilding(const std::shared_ptr<Building>& building);
    Promise<> upgradeBuilding(const std::shared_ptr<Building>& building);
    Promise<> accelerateBuilding(const std::shared_ptr<Building>& building);
    Promise<> cancelBuilding(const std::shared_ptr<Building>& building);
    Promise<> moveBuilding(const std::shared_ptr<Building>& building, const std::shared_ptr<Building>& replaced = {});
    Promise<> buyResources(Currency::Kind kind, double value);

private:
    Promise<> inTurn(const Promise<>& known, const std::function<Promise<>()>& send);
    Promise<> postAbout(const std::shared_ptr<Building>& building, const std::string& uri);
};

} // namespace fc::game
