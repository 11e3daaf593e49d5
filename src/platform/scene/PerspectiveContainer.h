#pragma once

#include "platform/scene/DisplayContainer.h"

namespace fc::scene {

/// A container that can leave its parent's plane. It is scaled, then turned about x, y and z in that order.
/// z points away from the viewer and scales with the containers around it. Drawing stays in tree order.
class PerspectiveContainer : public DisplayContainer {
public:
    double z() const { return z_; }
    void setZ(double z) { z_ = z; }

    /// In radians. A positive rotationX brings the top edge towards the viewer, a positive rotationY the right edge.
    double rotationX() const { return rotationX_; }
    double rotationY() const { return rotationY_; }
    void setRotationX(double rotationX) { rotationX_ = rotationX; }
    void setRotationY(double rotationY) { rotationY_ = rotationY; }

    Transform transform() const override;

protected:
    bool isTilted() const override { return z_ != 0 || rotationX_ != 0 || rotationY_ != 0; }

private:
    double z_ = 0;
    double rotationX_ = 0;
    double rotationY_ = 0;
};

} // namespace fc::scene
