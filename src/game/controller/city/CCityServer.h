#pragma once

#include "game/controller/city/CCityController.h"
#include "game/model/city/Currency.h"

#include <functional>
#include <vector>

namespace fc::game {

class Building;

/// The city's requests, in the order of the actions. One about a new building carries the id that the server gave it.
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
    /// A request about these buildings, in the order of the actions though one of them may still await its id.
    Promise<> inTurn(const std::string& uri, const std::vector<std::shared_ptr<Building>>& named,
                     const std::function<Record()>& fields);
    Promise<> postAbout(const std::shared_ptr<Building>& building, const std::string& uri);
};

} // namespace fc::game
