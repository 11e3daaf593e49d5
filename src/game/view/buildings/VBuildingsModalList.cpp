/*
 * Shows building types as a horizontal carousel of cards in front of a blue band at the bottom of
 * the screen. setup() stores the city and the callbacks and fills the carousel; a tap then arrives
 * as a change of selection in onChange(), which passes on the type if the city can build it.
 */
#include "game/view/buildings/VBuildingsModalList.h"

#include "game/model/city/City.h"
#include "game/view/buildings/VBuildingTypeItem.h"
#include "game/view/theme/Theme.h"
#include "ui/display/Image.h"

namespace fc::game {
namespace {

constexpr int gap = 20;
constexpr double bandHeight = 350;

} // namespace

VBuildingsModalList::VBuildingsModalList(CMain& cmain) : VModalList(cmain)
{
    name = "buildList";
    spacing.paddingB = gap;
    band_ = addChild(theme().createImage("items/item_background_blue", Rect{1, 2, 9, 75}));
    band_->setHeight(bandHeight);

    list_ = carousel_ = add<ui::InfiniteCarousel<const BuildingType*>>(
        [this] { return std::make_shared<VBuildingTypeItem>(*this); }, 320, gap);
    carousel_->setMask(nullptr);
    carousel_->scrollbarsShow = false;
    carousel_->paddingL = carousel_->paddingR = gap;
    carousel_->setH(500);
    carousel_->signalChange.add(this, [this] { onChange(); });
}

void VBuildingsModalList::setup(const Setup& setup)
{
    city_ = setup.city;
    selectFn_ = setup.selectFn;
    closeFn = setup.closeFn;
    carousel_->setItems(setup.buildingTypes);
    // Puts the scroll position back to the start, so new items do not open at the place where the
    // last ones were left.
    carousel_->scrollTo(carousel_->paddingL, 0);
}

void VBuildingsModalList::onChange()
{
    const auto type = carousel_->selectedItem();
    // Also ends the call at once if clearing the selection below should dispatch the change signal
    // again.
    if (!type)
        return;
    // A card that stayed selected would not answer a second tap, after its building was refused.
    carousel_->setSelectedIndex(-1);
    // A refused type ends here without a callback, and the list stays as it is for the next tap.
    if ((*type)->isBuildable(*city_))
        selectFn_(**type);
}

std::shared_ptr<ui::Container> VBuildingsModalList::revealCard(std::string_view type)
{
    const auto& types = carousel_->items();
    const auto found = std::ranges::find(types, type, &BuildingType::name);
    if (found == types.end())
        return nullptr;
    // Scrolls to the card before asking for its renderer, so that the one returned belongs to a
    // card in view.
    const int index = carousel_->indexOf(*found);
    carousel_->centerAt(index);
    return carousel_->getItemRenderer(index);
}

void VBuildingsModalList::resize(double width, double height)
{
    VModalList::resize(width, height);
    band_->setWidth(width);
    // Keeps the band flush with the bottom edge: at a height of 1000 it starts at 650 and is 350
    // high.
    band_->setY(height - bandHeight);
}

} // namespace fc::game
