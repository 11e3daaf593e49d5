/*
 * Builds a skeleton from two loads, a JSON description and an atlas of pictures, and keeps the
 * result in `cache_`. The getter and the unload use the same key as the load.
 */
#include "minigames/assets/MiniGameAssetsAnimated.h"

#include "platform/scene/skeleton/SkeletonData.h"

namespace fc::minigames {
namespace {

std::string animationKey(const std::string& name)
{
    return "anim:" + name;
}

} // namespace

Promise<MiniGameAssetsAnimated::Skeleton> MiniGameAssetsAnimated::loadAnimation(const std::string& name)
{
    return loadAnimationOnAtlas(loadAtlas(name), name);
}

Promise<MiniGameAssetsAnimated::Skeleton> MiniGameAssetsAnimated::loadAnimationOnAtlas(const Promise<Atlas>& atlas,
                                                                                       const std::string& name,
                                                                                       const std::string& prefixImages)
{
    // The key holds the name alone; the atlas and the prefix play no part in it.
    return cache_.getOrLoad<Skeleton>(animationKey(name), [&] {
        // Requested before the atlas is waited for, so that the two loads overlap.
        const auto json = load(imageKey(name) + ".json");
        return atlas.then(this, [this, json, prefixImages](const Atlas& pictures) {
            return json.then(this, [pictures, prefixImages](const Value& skeleton) {
                return scene::SkeletonData::read(skeleton, *pictures, prefixImages);
            });
        });
    });
}

MiniGameAssetsAnimated::Skeleton MiniGameAssetsAnimated::getAnimation(const std::string& name) const
{
    return cache_.get<Skeleton>(animationKey(name));
}

void MiniGameAssetsAnimated::unloadAnimation(const std::string& name, bool includeAtlas)
{
    if (includeAtlas)
        unloadAtlas(name);
    // The JSON and the skeleton read from it are separate entries, so each is dropped under its
    // own key.
    cache_.drop(imageKey(name) + ".json");
    cache_.drop(animationKey(name));
}

} // namespace fc::minigames
