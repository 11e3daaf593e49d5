/*
 * Draws a piece of the map through a mask, with the building's slot at the origin of plot_. setup
 * puts ground and building around that origin, and resize moves it within the window.
 */
#include "game/view/buildings/VBuildingPreview.h"

#include "game/controller/CAssets.h"
#include "game/model/city/Building.h"
#include "game/view/city/CityLook.h"
#include "ui/display/Image.h"

namespace fc::game {

VBuildingPreview::VBuildingPreview(CMain& cmain)
    : VContainer(cmain),
      plot_(add<scene::DisplayContainer>()),
      ground_(plot_->add<scene::Image>(assets().map("front"))),
      picture_(plot_->add<ui::Image>())
{
    name = "preview";
    setMask(std::make_shared<scene::Quad>(1, 1));
}

void VBuildingPreview::setup(const Setup& setup)
{
    const auto slot = CityLook::slotPoint(setup.building.position);
    // A position without a slot hides the plot, and its pictures keep their last state.
    plot_->setVisible(slot.has_value());
    if (!slot)
        return;
    plot_->setScale(setup.zoom);
    // Turns the slot's map point into one of the ground picture, which begins at frontY: y 900
    // with a frontY of 200 gives 700.
    ground_->setPivot(slot->x, slot->y - CityLook::frontY);
    CityLook::stand(*picture_, assets(), setup.building);
}

void VBuildingPreview::resize(double width, double height)
{
    VContainer::resize(width, height);
    mask()->setWidth(width);
    mask()->setHeight(height);
    // In a window 300 high the slot lies at 180, which leaves more room above it for the building.
    plot_->setPosition(width / 2, height * 3 / 5);
}

} // namespace fc::game
