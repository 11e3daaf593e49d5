#pragma once

#include "game/view/common/VModalList.h"
#include "ui/lists/InfiniteCarousel.h"

namespace fc::game {

struct BuildingType;
class City;

/// The cards of all that can be built, along the bottom of the screen.
class VBuildingsModalList : public VModalList {
public:
    using SelectFn = Callback<void(const BuildingType&)>;
    struct Setup {
        std::shared_ptr<City> city;
        std::vector<const BuildingType*> buildingTypes;
        /// Only ever given a type that can be built.
        SelectFn selectFn;
        Callback<> closeFn;
    };

    explicit VBuildingsModalList(CMain& cmain);

    void setup(const Setup& setup);
    void resize(double width, double height) override;

    const std::shared_ptr<City>& city() const { return city_; }
    /// Scrolls to the card of the type. Null when the list has none.
    std::shared_ptr<ui::Container> revealCard(std::string_view type);

private:
    void onChange();

    std::shared_ptr<City> city_;
    SelectFn selectFn_;
    std::shared_ptr<scene::DisplayObject> band_;
    std::shared_ptr<ui::InfiniteCarousel<const BuildingType*>> carousel_;
};

} // namespace fc::game
