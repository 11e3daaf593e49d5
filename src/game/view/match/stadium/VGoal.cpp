/*
 * Builds a goal from flat pictures: skewed shadows on the ground, then nets turned up into a box.
 * The parts are laid out from a back corner, with x running towards the mouth and y along the goal
 * line, and the pivot then moves the origin to the middle of the mouth.
 */
#include "game/view/match/stadium/VGoal.h"

#include "foundation/utils/MathUtils.h"
#include "game/controller/CAssets.h"
#include "game/view/match/stadium/Panel.h"
#include "game/view/match/stadium/PitchPixels.h"

namespace fc::game {
namespace {

using MathUtils::PI_2;

constexpr double depth = pitchPixels::of(DataMatch::goalDepth);
constexpr double mouth = pitchPixels::of(DataMatch::goalWidth);
constexpr double crossbar = pitchPixels::of(DataMatch::goalHeight);
constexpr double shadowShear = PI_2 / 2;

} // namespace

VGoal::VGoal(CMain& cmain) : VContainer3D(cmain)
{
    addShadows();
    addNets();
    setPivot(depth, mouth / 2);
}

void VGoal::addShadows()
{
    for (const double y : {0.0, mouth}) {
        const auto side = addShadow(depth);
        side->setY(y);
        side->setScaleY(-1);
        side->setSkewX(-shadowShear);
    }
    const auto back = addShadow(mouth);
    back->setRotation(PI_2);
    back->setSkewX(shadowShear);
}

std::shared_ptr<scene::Image> VGoal::addShadow(double length)
{
    auto shadow = add<scene::Image>(assets().stadium("shadow_ground"));
    shadow->setWidth(length);
    return shadow;
}

void VGoal::addNets()
{
    // One tile spans the depth, since the picture's right edge is the post, or on the roof the crossbar.
    const scene::Texture net = assets().stadium("net/left");
    const Point tile{depth, depth * net.height() / net.width()};

    for (const double y : {0.0, mouth}) {
        const auto side = addNet("net/left", {depth, crossbar}, tile);
        side->setY(y);
        // The quarter turn sends the picture's height to negative z, which is up: the roof lies at
        // -crossbar.
        side->setRotationX(-PI_2);
    }
    // Turning about y stands the width up, so the crossbar's height is given as the width here.
    // The square tiles take the height of the side nets' tiles.
    addNet("net/back", {crossbar, mouth}, {tile.y, tile.y})->setRotationY(PI_2);
    addNet("net/left", {depth, mouth + 1}, tile)->setZ(-crossbar);
}

std::shared_ptr<Panel> VGoal::addNet(const char* picture, Point size, Point tile)
{
    auto net = add<Panel>(assets().stadium(picture));
    net->setSize(size.x, size.y);
    net->tile(tile.x, tile.y);
    return net;
}

} // namespace fc::game
