#pragma once

#include "minigames/assets/MiniGameAssets.h"

namespace fc::scene {
struct SkeletonData;
}

namespace fc::minigames {

/// Adds skeletons, whose pictures lie in atlases.
class MiniGameAssetsAnimated : public MiniGameAssets {
public:
    using Skeleton = std::shared_ptr<const scene::SkeletonData>;

    using MiniGameAssets::MiniGameAssets;

    /// On the atlas of the same name.
    Promise<Skeleton> loadAnimation(const std::string& name);
    /// `prefixImages` goes before the name of each picture.
    Promise<Skeleton> loadAnimationOnAtlas(const Promise<Atlas>& atlas, const std::string& name,
                                           const std::string& prefixImages = {});
    Skeleton getAnimation(const std::string& name) const;
    void unloadAnimation(const std::string& name, bool includeAtlas = true);
};

} // namespace fc::minigames
