#pragma once

#include "game/controller/presenters/CityPresenter.h"
#include "game/viewcontroller/city/VCBuildingDragNDrop.h"
#include "ui/listeners/FrameListener.h"

#include <map>

namespace fc::game {

class CCity;
class VActions;
class VCity;

/// Drives the city screen, which lies under every other: the selection, the action ring, the production pop-ups, and
/// the tick that completes works and credits what was produced.
///
/// A match takes the view away. What works on the view does nothing while there is none.
class VCCity : public VController, public CityPresenter {
public:
    using BuildingPtr = std::shared_ptr<Building>;

    explicit VCCity(CMain& cmain);

    /// Keeps the view if there is one.
    void show(std::shared_ptr<CCity> shown);
    /// Follows the city's list of buildings.
    void update() override;
    /// Ends the selection and any move, and disposes the view.
    void hide();
    void showCity() override;
    void hideCity() override { hide(); }

    /// Made on first use. Null for no building.
    std::shared_ptr<VBuilding> getVBuilding(const BuildingPtr& building);
    /// A scale of 0 keeps the present one. Times are seconds.
    Promise<> centerOn(const BuildingPtr& building, double scale = 0, double duration = 0, double delay = 0);

    void select(const BuildingPtr& building) override;
    void unselect();
    /// Null for none.
    BuildingPtr selectedBuilding() const;
    /// Fulfils once the ring is open and in view.
    Promise<> showActions(const BuildingPtr& building);
    Promise<> hideActions();

    // The ring's actions.
    void move(const BuildingPtr& building);
    void upgrade(const BuildingPtr& building);
    void accelerate(const BuildingPtr& building);
    void cancel(const BuildingPtr& building);
    void open(const BuildingPtr& building);

    void onProduce(const BuildingPtr& building, Currency::Kind kind, double quantity) override;
    void onUpgrade(const BuildingPtr& building) override;
    void showHelicopter(Callback<> clickFn) override;
    void hideHelicopter(bool drop) override;
    void dispose() override;

    std::shared_ptr<CCity> ccity;
    /// Null while the city is hidden.
    std::shared_ptr<VCity> vcity;

    /// While held, the buildings show no tooltip, even when the ring closes.
    void holdTooltips(bool held);

private:
    void onClick();
    void muteTooltips(bool muted);
    /// The part of the city's parent that the shell leaves clear, less a margin: `area`, but for the corner right of
    /// and below `corner`, which the build button takes.
    struct OpenArea {
        Rect area;
        Point corner;
    };
    OpenArea openArea() const;
    /// Pans the town so that the ring and the title above it are in the open area, and moves the ring where panning
    /// cannot reach.
    Promise<> panIntoView(VActions& ring);
    void showFastProduction();

    VCBuildingDragNDrop dragNDrop_{*this};
    ui::TouchListener touch_;
    ui::FrameListener frames_;
    std::map<BuildingPtr, std::shared_ptr<VBuilding>> vbuildings_;
    std::shared_ptr<VBuilding> selected_;
    bool tooltipsHeld_ = false;
    bool productionCycleRuns_ = false;
};

} // namespace fc::game
