#include "game/controller/city/CCityServer.h"

#include "game/CMain.h"
#include "game/controller/CServer.h"
#include "game/model/city/City.h"

namespace fc::game {

namespace {

Promise<> idKnown(const Building& building)
{
    return building.buildingIdPromise.value_or(resolved());
}

} // namespace

void CCityServer::init()
{
    for (const auto& building : city().buildings)
        building->buildingIdPromise = resolved();
}

Promise<> CCityServer::addBuilding(const std::shared_ptr<Building>& building)
{
    const Record params{{"method", "PUT"}, {"type", building->type}, {"position", building->position}};
    building->buildingIdPromise = cmain.cserver->post("/buildings", params).then(this, [building](const Value& reply) {
        if (!reply["buildingId"].isNothing())
            building->buildingId = reply["buildingId"].toInt();
    });
    return *building->buildingIdPromise;
}

Promise<> CCityServer::upgradeBuilding(const std::shared_ptr<Building>& building)
{
    return postAbout(building, "/buildings");
}

Promise<> CCityServer::accelerateBuilding(const std::shared_ptr<Building>& building)
{
    return postAbout(building, "/buildings/accelerate");
}

Promise<> CCityServer::cancelBuilding(const std::shared_ptr<Building>& building)
{
    return postAbout(building, "/buildings/cancel");
}

Promise<> CCityServer::moveBuilding(const std::shared_ptr<Building>& building,
                                    const std::shared_ptr<Building>& replaced)
{
    const Promise<> known =
        replaced && !idKnown(*replaced).resolved() ? all({idKnown(*building), idKnown(*replaced)}) : idKnown(*building);
    return inTurn(known, [this, building, replaced, position = building->position] {
        Record params{{"buildingId", building->buildingId}, {"position", position}};
        if (replaced)
            params.set("buildingId2", replaced->buildingId);
        return cmain.cserver->post("/buildings/move", params);
    });
}

Promise<> CCityServer::buyResources(Currency::Kind kind, double value)
{
    return cmain.cserver->post("/shop/resources", {{"type", Currency::name(kind)}, {"value", value}});
}

Promise<> CCityServer::inTurn(const Promise<>& known, const std::function<Promise<>()>& send)
{
    // Sending at once where that is possible keeps the requests in the order of the actions.
    return known.resolved() ? send() : known.then(this, send);
}

Promise<> CCityServer::postAbout(const std::shared_ptr<Building>& building, const std::string& uri)
{
    return inTurn(idKnown(*building), [this, building, uri] {
        return cmain.cserver->post(uri, {{"buildingId", building->buildingId}});
    });
}

} // namespace fc::game
