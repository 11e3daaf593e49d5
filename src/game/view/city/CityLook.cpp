/*
 * Holds the shared rules for how buildings, prices and locked things look, as free functions that
 * keep no state of their own. Pictures are anchored by the footprint of the building, so the same
 * point can place a building wherever it is drawn. Prices are coloured and watched by one test,
 * money at or above the price, so a label and the callback that refreshes it agree.
 */
#include "game/view/city/CityLook.h"

#include "game/controller/CAssets.h"
#include "game/controller/GXLang.h"
#include "game/data/DataBuildings.h"
#include "game/model/city/City.h"
#include "game/view/theme/Theme.h"
#include "platform/scene/render/ColorMatrixFilter.h"
#include "ui/display/Image.h"
#include "ui/text/IconLabel.h"

#include <utility>

namespace fc::game::CityLook {

bool isStadium(const Building& building)
{
    return building.type == DataBuildings::MAIN;
}

int footprintOf(const Building& building)
{
    return isStadium(building) ? stadiumFootprint : footprint;
}

std::optional<Point> slotPoint(int position)
{
    // Both ends are checked before the lookup; std::ssize is signed, so it compares with an int
    // without a conversion.
    if (position < 0 || position >= std::ssize(DataBuildings::positions))
        return std::nullopt;
    return DataBuildings::positions[position];
}

void stand(scene::Image& image, const CAssets& assets, const Building& building)
{
    image.setTexture(assets.building(building.type, building.skin()));
    // Follows the new texture, since a reused image would otherwise keep the size of the last one.
    image.readjustSize();
    // Measured from the bottom edge of the picture. In one 200 high the pivot is at 161 for a
    // common building and at 49 for the stadium.
    image.setPivot(half(image.naturalSize().x), image.naturalSize().y - footprintOf(building));
}

std::string typeName(const GXLang& lang, const std::string& type)
{
    return lang.t("buildings.types." + type + ".name");
}

std::string levelText(const GXLang& lang, int level)
{
    return lang.t("buildings.attributes.level.value", Record{{"level", level}});
}

std::string needsStadiumText(const GXLang& lang, int stadiumLevel)
{
    return lang.t("error.building.upgradeMain", Record{{"level", stadiumLevel}});
}

std::shared_ptr<scene::Filter> greyFilter()
{
    // Takes out the colour, then flattens and darkens what is left. Each call makes a new filter,
    // so changing one does not affect another.
    return std::make_shared<scene::ColorMatrixFilter>(
        scene::ColorMatrix().adjustSaturation(-1).adjustContrast(-0.5).adjustBrightness(-0.2));
}

void setIcon(ui::IconLabel& label, const scene::Texture& texture)
{
    label.iconImage()->setTexture(texture);
    label.iconImage()->readjustSize();
    // The size of the icon may have changed, so the label has to lay itself out again.
    label.invalidate();
}

void showPrice(ui::IconLabel& label, const GXLang& lang, const City& city, double price)
{
    label.setText(lang.numberShort(price));
    // Having exactly the price is enough: at a price of 500, a city with 500 shows green and one
    // with 499 white.
    label.label->format().color = city.money() < price ? scene::white : Theme::colorBonus;
}

Subscription whenAffordabilityChanges(Owner owner, City& city, double price, std::function<void()> callback)
{
    // A price turns white again when the money falls below it, such as after a spending elsewhere.
    return city.signalMoney.add(
        std::move(owner), [&city, price, callback = std::move(callback), affordable = city.money() >= price]() mutable {
            const bool now = city.money() >= price;
            // Stores the new state before calling back, so a change of money made inside the
            // callback is compared with the current state.
            if (std::exchange(affordable, now) != now)
                callback();
        });
}

} // namespace fc::game::CityLook
