#pragma once

#include "game/controller/city/CCityController.h"
#include "game/model/city/Building.h"

#include <vector>

namespace fc::game {

/// The rules of building. An action changes the city at once and tells the server afterwards; a refused one changes
/// nothing.
class CBuildings : public CCityController {
public:
    using Ptr = std::shared_ptr<Building>;
    using Types = std::vector<const BuildingType*>;

    using CCityController::CCityController;

    /// Those whose work runs.
    std::vector<Ptr> wipBuildings;
    /// Follows every change to a building.
    Signal<> signalBuildings;

    void init();
    /// Completes the works whose time is up.
    void enterFrame();

    /// When no builder is free, these two first finish the work that is cheapest to finish.
    Promise<Ptr> add(const BuildingType& type, int position);
    Promise<Ptr> upgrade(const Ptr& building);
    /// Refunds the work. A first construction takes its building with it.
    Promise<Ptr> cancel(const Ptr& building);
    /// Finishes the work for premium. Gives null when none runs.
    Promise<Ptr> accelerate(const Ptr& building, bool confirm = false);
    /// Swaps with the building in that slot, if there is one.
    Promise<Ptr> move(const Ptr& building, int position);

    int getFreePosition() const;
    /// The slot nearest to a point of the map.
    static int nearestPosition(double x, double y);
    Ptr getBuildingPerPosition(int position) const;
    Ptr getFirstBuildingPerType(std::string_view type) const;
    std::vector<Ptr> getBuildingsPerType(std::string_view type) const;
    int getMainBuildingLevel() const;

    /// All but the stadium, those that can be built soonest first. The types last until the tables are replaced.
    Types getBuildingTypes() const;
    Types getAvailableBuildingTypes() const;
    /// A sample of each type of which the level after this one allows more.
    static std::vector<Ptr> getUnlockedBuildings(int stadiumLevel);
    /// The quickest first, then the cheapest.
    std::vector<Ptr> getUpgradableBuildings() const;

private:
    struct Fields {
        std::optional<int> level;
        /// 0 ends the work.
        std::optional<double> buildingTime;
    };

    /// The one place where a building's state changes.
    void handleBuilding(const Ptr& building, const Fields& fields);
    void unlockAchievements(int stadiumLevel);
    Promise<> freeBuilder();
    /// Pays for the building's next level and starts it, once a builder is free.
    Promise<> start(const Ptr& building);
    /// Whether the building may start its next level, builder aside: what upgrade() and add() check.
    bool mayStart(const Building& building) const;
    bool builderFree() const;
    void startWork(const Ptr& building);
    Ptr complete(Ptr building);
};

} // namespace fc::game
