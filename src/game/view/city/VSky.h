#pragma once

#include "game/view/utils/VContainer.h"

namespace fc::scene {
class Skeleton;
}

namespace fc::game {

class VHelicopter;

/// What flies over the town: the birds and the gift helicopter. It is as large as the map.
class VSky : public VContainer {
public:
    explicit VSky(CMain& cmain);

    /// Flies a helicopter in, and sends any former one away.
    void showHelicopter(Callback<> clickFn = {});
    /// With `drop` it lets go of its gift before it leaves.
    void hideHelicopter(bool drop = false);
    void dispose() override;

private:
    void launchBirds();
    void flyAway(VHelicopter& helicopter) const;
    double approachY() const { return h() / 2 - 200; }

    std::shared_ptr<scene::Skeleton> birds_;
    std::shared_ptr<VHelicopter> helicopter_;
};

} // namespace fc::game
