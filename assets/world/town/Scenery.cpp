/*
 * Decides once, in the constructor, where everything on the map stands, and later stamps it.
 * `shoot` renders a model into a sprite, `put` records where it stands and how much ground it
 * claims, and `hasRoom` tests a new spot against the land's edges, plots, streets and earlier
 * claims. Fixed things therefore go first, and those that search for room fill what is left. Trees
 * that lean over a street are kept apart from the rest.
 */
#include "world/town/Scenery.h"

#include "world/town/Landmarks.h"

#include <algorithm>

namespace world::town {

namespace {

constexpr float kStreetSide = kRoadHalfWidth + kPavement;

/// Whether something that stands on `spot` and is `height` pixels tall is seen in front of one of the areas.
bool covers(const std::vector<Area>& areas, vec2 spot, float margin, float height = 0)
{
    // Taking `up` from both ground coordinates moves the spot straight up the map by as many
    // pixels, so this samples the upright body every 6 pixels: 7 tests for a height of 36. With a
    // height of 0 only the foot counts.
    for (float up = 0; up <= height; up += 6)
        if (std::ranges::any_of(areas, [&](const Area& area) { return area.grown(margin).contains(spot - up); }))
            return true;
    return false;
}

vec2 onShore(double x, double seawards)
{
    return onGround({x, coastAt(x) + seawards});
}

} // namespace

Scenery::Scenery()
{
    // Squares and most of the seaside are placed without asking for room, so houses and plants
    // must come after them.
    addSquares();
    addSeaside();
    addLamps();
    addHouses();
    addPlants();
    // Things lower on the map are nearer and have to be painted later. The sort is stable, so
    // equal feet keep the order in which they were added.
    for (auto* list : {&items_, &streetTrees_})
        std::ranges::stable_sort(*list, {}, [](const Item& item) { return item.feet.y; });
}

void Scenery::paint(Canvas& map) const
{
    for (const Item& item : items_)
        item.sprite->stamp(map, item.feet);
}

const Sprite* Scenery::shoot(const Model& model, float scale)
{
    // The items hold pointers to these sprites. A deque leaves its elements in place when it grows
    // at the end; a vector could move them and leave the pointers dangling.
    return &sprites_.emplace_back(Model().add(model, {}, 0, scale));
}

void Scenery::put(const Sprite* sprite, vec2 spot, float radius)
{
    items_.push_back({sprite, onMap(spot)});
    // A radius of 0 still keeps others at their own radius from the spot.
    claims_.push_back({spot, radius});
}

bool Scenery::hasRoom(vec2 spot, float radius, float height) const
{
    const Point feet = onMap(spot);
    // Compared in map pixels, while the tests below measure on the ground.
    if (feet.y < ridgeAt(feet.x) + radius || feet.y > coastAt(feet.x) - radius)
        return false;
    if (covers(plots(), spot, radius, height) || covers(streets(), spot, kStreetSide + radius * 0.7f))
        return false;
    return std::ranges::none_of(claims_,
                                [&](Claim claim) { return glm::distance(claim.spot, spot) < claim.radius + radius; });
}

void Scenery::addSquares()
{
    const Sprite *fountain = shoot(props::fountain(), 2), *flowers = shoot(props::flowerBed(paint::red), 1.6f);
    const Sprite* bench = shoot(props::bench(), 1.5f);
    for (const vec2 centre : kFountains) {
        put(fountain, centre, 50);
        for (float angle = 0; angle < 360; angle += 90) {
            put(flowers, centre + heading(angle + 45) * 56.f, 8);
            // Claims without a sprite, which keep the paved paths free in all four directions.
            for (const float out : {60.f, 75.f, 90.f})
                claims_.push_back({centre + heading(angle) * out, 9});
        }
        for (const float x : {-66.f, 66.f})
            put(bench, centre + vec2(x, -11), 8);
    }
}

void Scenery::addSeaside()
{
    put(shoot(lighthouse()), onGround(kLighthouse), 0);
    put(shoot(pier()), onShore(1120, 46), 10);
    const std::array sunbeds{shoot(sunbed(paint::red)), shoot(sunbed(paint::blue)), shoot(sunbed(paint::orange))};
    for (int i = 0; const double x : {150, 330, 395, 470, 790, 860, 925, 990, 1050, 1290, 1490, 1560, 1640, 1720})
        put(sunbeds[i++ % sunbeds.size()], onShore(x, 26 + 14 * hash(int(x))), 10);
    for (const double x : {30, 62, 650, 1905, 1950, 2020})
        put(shoot(rocks(int(x)), 1 + hash(int(x))), onShore(x, kBeachWidth + 10 * hash(int(x), 1)), 0);
    put(shoot(Model().add(sailingBoat(paint::red), {}, -70), 1.2f), onGround({300, 1450}), 0);
    put(shoot(Model().add(sailingBoat(paint::blue), {}, 110), 1.1f), onGround({1590, 1455}), 0);

    const std::array palms{shoot(props::palm(0), 1.4f), shoot(props::palm(1), 1.2f), shoot(props::palm(2), 1.55f)};
    // Palms stand 9 pixels or more inland, because `hasRoom` refuses anything within its radius of
    // 7 from the end of the grass.
    for (int x = 10; x < kMapWidth; x += 43)
        if (const vec2 spot = onShore(x, -9 - 9 * hash(x));
            hasRoom(spot, 7, 45) && !covers(streets(), spot, kRoadHalfWidth, 50))
            put(paint::pick(palms, x), spot, 12);
}

void Scenery::addLamps()
{
    // Only the far pavements have lamps, so that no car has to pass behind one.
    const Sprite* lamp = shoot(props::lamp(), 1.25f);
    for (const Area& street : streets()) {
        const vec2 along = glm::normalize(street.high - street.low), across(along.y, along.x);
        // Subtracting `across` picks the far side. The lamp's 24 pixels are tested against all
        // streets, since near a junction it could stand in front of another road.
        for (float way = 45; way < glm::distance(street.low, street.high); way += 92)
            if (const vec2 spot = street.low + along * way - across * (kRoadHalfWidth + 3);
                !covers(streets(), spot, kRoadHalfWidth + 1, 24))
                put(lamp, spot, 4);
    }
}

void Scenery::addHouses()
{
    constexpr float kRadius = 23, kHeight = 36;
    std::vector<const Sprite*> houses;
    for (int i = 0; i < 12; ++i)
        houses.push_back(shoot(house(i)));
    // Houses line the streets, the nearest row first, but keep away from the plots: nobody should try to tap one.
    for (const float setback : {44.f, 70.f, 104.f})
        for (const Area& street : streets()) {
            const vec2 along = glm::normalize(street.high - street.low), across(along.y, along.x);
            for (int way = 0; float(way) < glm::distance(street.low, street.high); way += 29)
                for (const float side : {-setback, setback}) {
                    // On the viewer's side a house must not hide the road: away from the street's
                    // ends, one set back by 70 is refused, as its top reaches 34, inside the
                    // margin of 35.1, while 104 passes.
                    const vec2 spot = street.low + along * float(way) + across * side;
                    // The seed depends on the spot, so whether a house may stand there, and which
                    // one, doesn't change with the order of the loops.
                    const int seed = int(spot.x * 7 + spot.y);
                    if (hash(seed, 5) < 0.5f && hasRoom(spot, kRadius, kHeight) && !covers(plots(), spot, 85) &&
                        !covers(streets(), spot, kRoadHalfWidth + 12, kHeight))
                        put(paint::pick(houses, seed), spot, kRadius + 3);
                }
        }
}

void Scenery::addPlants()
{
    std::vector<const Sprite*> trees{shoot(props::blossomTree(), 1.1f)}, woods, shrubs;
    for (int i = 0; i < 6; ++i) {
        trees.push_back(shoot(props::tree(i), 0.95f + 0.07f * float(i)));
        // Three pines of growing size, then the last three of the ordinary trees, whose sprites
        // are reused.
        woods.push_back(i < 3 ? shoot(props::pine(), 1.1f + 0.2f * float(i)) : trees.back());
        shrubs.push_back(shoot(i < 4 ? props::bush(i) : props::flowerBed(i % 2 ? paint::pink : paint::yellow), 1.3f));
    }
    for (int i = 0; i < 9000; ++i) {
        const Point feet{std::round(kMapWidth * hash(i, 21)), std::round(440 + 960 * hash(i, 22))};
        const vec2 spot = onGround(feet);
        const bool inTown = covers(streets(), spot, 110) || covers(plots(), spot, 70);
        // The two waves add up to irregular patches, which gather the woods outside the town into
        // groves.
        const bool inGrove = std::sin(feet.x / 95) + std::sin(feet.y / 43 + feet.x / 210) > -0.35;
        if (!inTown) {
            if (inGrove && hasRoom(spot, 9, 0))
                put(paint::pick(woods, i), spot, 9);
        } else if (i % 4 == 0 && hasRoom(spot, 10, 26)) {
            // The foot has room, but the crown may still overlap a road higher up, as this tests
            // 36 pixels and `hasRoom` only 26. Such a tree goes to the list that is drawn over the
            // cars, and claims its ground either way.
            const bool overStreet = covers(streets(), spot, kRoadHalfWidth + 8, 36);
            (overStreet ? streetTrees_ : items_).push_back({paint::pick(trees, i), feet});
            claims_.push_back({spot, 17});
        } else if (i % 5 == 1 && hasRoom(spot, 6, 0)) {
            put(paint::pick(shrubs, i), spot, 6);
        }
    }
}

} // namespace world::town
