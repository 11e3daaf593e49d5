#pragma once

#include "game/view/utils/VContainer3D.h"

namespace fc::game {

/// A sprite that stands up from the pitch. It reads its model and never changes it.
class VMatchElement : public VContainer3D {
public:
    using VContainer3D::VContainer3D;

    /// In match seconds.
    virtual void enterFrame(double /*elapsed*/) {}

protected:
    /// Lays a picture on the ground until this sprite leaves its container.
    void markGround(scene::DisplayContainer& ground, const std::shared_ptr<DisplayObject>& mark)
    {
        ground.addChild(mark);
        signalRemoved.add(this, [mark] { mark->removeFromParent(); });
    }
};

} // namespace fc::game
