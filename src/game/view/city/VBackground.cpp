/*
 * Builds the map's scenery from three stacked pictures and gives it depth by shifting and scaling
 * the two rear ones before each draw. The front picture sets the size of the whole. A skeleton on
 * top plays the endless loops and now and then a boat; without its data there is no frame listener
 * either, so launchBoats() can use life_ unchecked.
 */
#include "game/view/city/VBackground.h"

#include "foundation/utils/MathUtils.h"
#include "game/controller/CAssets.h"
#include "game/view/city/CityLook.h"
#include "platform/scene/Image.h"
#include "platform/scene/Stage.h"
#include "platform/scene/skeleton/Skeleton.h"

namespace fc::game {
namespace {

/// One track each, the boats after the loops.
constexpr std::array loops{"water", "cars", "trees", "fountains", "phare"};
constexpr std::array boats{"vedette", "vedette_2"};
constexpr int framesPerBoat = 1000;

} // namespace

VBackground::VBackground(CMain& cmain)
    : VContainer(cmain), sky_(addLayer("sky")), mid_(addLayer("mid")), front_(addLayer("front"))
{
    // follow() overwrites the position before each draw, so the offset downwards is kept in the
    // pivot.
    mid_->setPivotY(-half(CityLook::frontY));
    front_->setY(CityLook::frontY);
    VContainer::resize(front_->width(), front_->y() + front_->height());
    addTownLife();
}

std::shared_ptr<scene::Image> VBackground::addLayer(const std::string& texture)
{
    auto layer = add<scene::Image>(assets().map(texture));
    layer->name = "map." + texture;
    // The layer scales about its middle, and the matching x keeps its left edge at the map's.
    layer->setPivotX(half(layer->width()));
    layer->setX(layer->pivotX());
    return layer;
}

void VBackground::addTownLife()
{
    const auto data = assets().getAnimation("anim/map");
    if (!data)
        return;
    life_ = add<scene::Skeleton>(data);
    life_->name = "map.life";
    life_->setTouchable(false);
    life_->setPosition(half(front_->width()), front_->y() + half(front_->height()) + 2);
    for (int track = 0; track < std::ssize(loops); ++track)
        life_->setAnimation(track, loops[track], true);
    juggler().add(life_);
    frames_.listen(this);
}

void VBackground::launchBoats()
{
    // Of the thousand numbers only 0 and 1 launch a boat, on track 5 or 6, so each sails about
    // once in 1000 frames, and not while it is still under way.
    const int boat = MathUtils::randomInt(0, framesPerBoat - 1);
    const int track = static_cast<int>(loops.size()) + boat;
    if (boat < std::ssize(boats) && life_->isTrackFree(track))
        life_->setAnimation(track, boats[boat], false);
}

// Here and not at the frame's start, so that the layers never trail a glide by one frame.
void VBackground::beforeDraw()
{
    if (!stage())
        return;
    const Point topLeft = globalToLocal({});
    const Point bottomRight = globalToLocal(Point(stage()->stageWidth(), stage()->stageHeight()));
    const Rect frame = Rect::fromEdges(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    follow(*sky_, frame, 0.9);
    follow(*mid_, frame, 0.4);
}

void VBackground::follow(scene::Image& layer, const Rect& frame, double factor) const
{
    // With a map 2000 wide, a pivot at 1000, a factor of 0.4 and a frame 1000 wide centred on x
    // 500 with its top at 200, the layer goes to (800, 80) at scale 0.8.
    layer.setPosition(layer.pivotX() * (1 - factor) + frame.center().x * factor, frame.y * factor);
    layer.setScale(1 - (1 - frame.width / w()) * factor);
}

void VBackground::dispose()
{
    if (life_)
        juggler().remove(*life_);
    VContainer::dispose();
}

} // namespace fc::game
