#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/Geometry.h"
#include "platform/runtime/Signal.h"
#include "platform/scene/texture/Texture.h"

#include <optional>

namespace fc::scene {
class Filter;
class Image;
} // namespace fc::scene
namespace fc::ui {
class IconLabel;
}

namespace fc::game {

class Building;
class CAssets;
class City;
class GXLang;

/// What the map, the action ring, the build list and the upgrade dialog all show in the same way.
namespace CityLook {

/// Half the height of the diamond that a building stands on.
inline constexpr int footprint = 39;
inline constexpr int stadiumFootprint = 151;
/// How far down the map its front picture begins.
inline constexpr int frontY = 60;

bool isStadium(const Building& building);
int footprintOf(const Building& building);
/// Empty for a position that the map does not have.
std::optional<Point> slotPoint(int position);
/// Shows the building's picture, with the pivot in the middle of its diamond.
void stand(scene::Image& image, const CAssets& assets, const Building& building);

std::string typeName(const GXLang& lang, const std::string& type);
std::string levelText(const GXLang& lang, int level);
std::string needsStadiumText(const GXLang& lang, int stadiumLevel);
/// For what is locked.
std::shared_ptr<scene::Filter> greyFilter();

/// An empty texture takes no room.
void setIcon(ui::IconLabel& label, const scene::Texture& texture);
/// Green when the city can pay it, and white otherwise.
void showPrice(ui::IconLabel& label, const GXLang& lang, const City& city, double price);
/// Calls back whenever the money rises to the price or falls below it.
Subscription whenAffordabilityChanges(Owner owner, City& city, double price, std::function<void()> callback);

} // namespace CityLook
} // namespace fc::game
