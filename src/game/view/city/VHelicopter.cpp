/*
 * Plays the helicopter's three animations on one track: the loop with the gift, the drop, and the
 * loop without it.
 */
#include "game/view/city/VHelicopter.h"

#include "game/view/city/VTooltip.h"
#include "platform/scene/skeleton/Skeleton.h"

namespace fc::game {

VHelicopter::VHelicopter(CMain& cmain, std::shared_ptr<const scene::SkeletonData> data)
    : VContainer(cmain), skeleton(add<scene::Skeleton>(std::move(data))), tooltip(add<VTooltip>(cmain))
{
    name = "helicopter";
    setTouchGroup(true);
    setUseHandCursor(true);
    tooltip->setY(-80);
    skeleton->setAnimation(0, "helicopter_gift", true);
    juggler().add(skeleton);
    // clickFn is read at the click, so it can be set after construction, as VSky does.
    touch_.click = {this, [this] { clickFn(); }};
}

Promise<> VHelicopter::drop()
{
    const Deferred<> dropped;
    skeleton->setAnimation(0, "helicopter_usegift", false);
    // The drop has already replaced the loop here, so the completion awaited is the drop's own.
    skeleton->signalComplete.addOnce(this, [this, dropped] {
        skeleton->setAnimation(0, "helicopter_nogift", true);
        dropped.resolve();
    });
    return dropped.promise();
}

void VHelicopter::dispose()
{
    juggler().remove(*skeleton);
    VContainer::dispose();
}

} // namespace fc::game
