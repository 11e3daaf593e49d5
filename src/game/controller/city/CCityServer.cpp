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
    std::vector<std::shared_ptr<Building>> named{building};
    if (replaced)
        named.push_back(replaced);
    return inTurn("/buildings/move", named, [building, replaced, position = building->position] {
        Record params{{"buildingId", building->buildingId}, {"position", position}};
        if (replaced)
            params.set("buildingId2", replaced->buildingId);
        return params;
    });
}

Promise<> CCityServer::buyResources(Currency::Kind kind, double value)
{
    return cmain.cserver->post("/shop/resources", {{"type", Currency::name(kind)}, {"value", value}});
}

Promise<> CCityServer::inTurn(const std::string& uri, const std::vector<std::shared_ptr<Building>>& named,
                              const std::function<Record()>& fields)
{
    // The request takes its place now and reads the ids when its turn comes, by which time the reply that names a new
    // building has been read. Held back until then, it would be overtaken by what follows it, such as the upgrade
    // that takes the builder which this acceleration frees.
    return cmain.cserver->postInTurn(uri, {}, [named, fields]() -> std::optional<Record> {
        for (const auto& building : named)
            if (!idKnown(*building).resolved()) // Its creation failed, and so would this.
                return std::nullopt;
        return fields();
    });
}

Promise<> CCityServer::postAbout(const std::shared_ptr<Building>& building, const std::string& uri)
{
    // The work is named by the level that the player saw it raise, as it is now: another device of the member may have
    // ended it and begun the next, and a work of this device that ends before the request leaves must not change it.
    return inTurn(uri, {building}, [building, level = building->level] {
        return Record{{"buildingId", building->buildingId}, {"level", level}};
    });
}

} // namespace fc::game
