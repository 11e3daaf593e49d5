#pragma once

#include "world/common/Materials.h"

namespace world {

/// The joints of a figure that faces along x, in degrees. "Near" limbs are those on the side of +y.
struct Pose {
    /// The whole body: forward lean, roll to the far side, turn to the near side.
    vec3 body{};
    /// Forward bend of the back, twist of the shoulders, nod of the head.
    vec3 spine{};
    /// Forward swing, spread, bend of the knee, pointing of the toes.
    glm::vec4 nearLeg{0, 4, 0, 0};
    glm::vec4 farLeg{0, 4, 0, 0};
    /// Forward swing, spread, bend of the elbow.
    vec3 nearArm{0, 10, 10};
    vec3 farArm{0, 10, 10};
    /// The gap between the ground and the figure's lowest point.
    float lift = 0;

    Pose mixed(const Pose& other, float share) const;
    /// Near and far exchanged.
    Pose mirrored() const;
};

struct Outfit {
    Material shirt;
    Material trim = paint::white;
    Material shorts = paint::white;
    Material boots = paint::ink;
    Material skin = paint::skins[0];
    Material hair = paint::hairs[0];
};

/// A jointed person, 100 units tall, with the large head and feet that still read at a few dozen pixels.
class Figure {
public:
    explicit Figure(const Outfit& outfit);

    Model posed(const Pose& pose) const;

private:
    void addLeg(Model& model, const mat4& pelvis, glm::vec4 angles, float side) const;
    void addArm(Model& model, const mat4& chest, vec3 angles, float side) const;

    // Each part has the joint that it hangs from at its origin.
    Model hips_, torso_, head_, thigh_, shin_, boot_, upperArm_, forearm_;
};

} // namespace world
