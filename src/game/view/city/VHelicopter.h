#pragma once

#include "foundation/promise/Promise.h"
#include "game/view/utils/VContainer.h"
#include "ui/listeners/TouchListener.h"

namespace fc::scene {
class Skeleton;
struct SkeletonData;
} // namespace fc::scene

namespace fc::game {

class VTooltip;

/// The helicopter that brings a gift.
class VHelicopter : public VContainer {
public:
    VHelicopter(CMain& cmain, std::shared_ptr<const scene::SkeletonData> data);

    /// Fulfils once the gift has fallen.
    Promise<> drop();
    void dispose() override;

    const std::shared_ptr<scene::Skeleton> skeleton;
    const std::shared_ptr<VTooltip> tooltip;
    Callback<> clickFn;

private:
    ui::TouchListener touch_{this};
};

} // namespace fc::game
