/*
 * Lays the ground of a plot as soon as a site is constructed, then adds the sign and the corner
 * planting on request. Everything goes into the site's own model, and the skin given at
 * construction decides what appears.
 */
#include "world/buildings/Site.h"

#include "world/buildings/Emblems.h"

namespace world {

using namespace paint;

namespace {

constexpr float kPlot = 74;

} // namespace

Site::Site(int skin, const Material& colour) : skin_(skin), colour_(colour)
{
    // The highest skin is tested first, because `from` also holds for every later skin.
    const Material ground = from(7)   ? paved(0xF6F1E6, 9)
                            : from(4) ? paved(0xE9D9B8, 6)
                                      : striped(lawn, 0x84D24E, kX, 9);
    box(-kUp * 1.6f, {kPlot, kPlot, 1.5f}, gilded(from(6) ? colour : stone));
    // The ground ends at z = 0, 0.1 above the kerb, and leaves 2 units of kerb visible on each
    // side.
    box(-kUp, {kPlot - 4, kPlot - 4, 1}, ground);
    if (!from(4))
        box({0, 17, 0}, {11, 36, 0.15f}, paved(0xE9D9B8, 5.5f));
}

void Site::crown(const Model& emblem, vec3 position)
{
    const float scale = growing(0.95f, 1.25f);
    add(emblem, position, kToViewer + 10, scale);
    if (!from(kSkins))
        return;
    // Opposite signs in x and y set the two stars side by side across the viewer's diagonal.
    for (const float side : {-1.f, 1.f})
        add(emblems::star(), position + vec3(11.5f * side, -11.5f * side, 9), kToViewer, 0.6f);
}

void Site::landscape()
{
    const vec3 left(-29, 30, 0), right(30, -29, 0);
    if (from(8)) {
        add(props::palm(0), left + vec3(2, 0, 0), 0, 0.72f).add(props::palm(1), right + vec3(-1, 3, 0), 0, 0.72f);
    } else {
        add(from(3) ? props::tree(2) : props::bush(0), left, 0, from(3) ? 0.62f : 1);
        add(from(2) ? props::tree(0) : props::bush(1), right, 0, from(2) ? 0.62f : 1);
    }
    if (from(2))
        add(props::flowerBed(pink), {-20, 31, 0}, 0, 0.75f).add(props::flowerBed(yellow), {31, -19, 0}, 0, 0.75f);
    if (from(5))
        add(props::lamp(), {33, 33, 0}, 0, 0.85f);
    if (from(7))
        add(props::flag(colour_, 20), {33, -6, 0});
    // None at skin 1, then one from skin 2, two from 5 and three from 8.
    for (int i = 0; i < (skin_ + 1) / 3; ++i)
        add(props::bystander(skin_ * 3 + i), {8 - 9.f * float(i), 33.5f - float(i % 2), 0}, 0, 1.15f);
}

} // namespace world
