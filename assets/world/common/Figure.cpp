/*
 * Builds a jointed figure from rounded solids and bends it into a pose. The constructor models the
 * parts around their own joints, and posing chains rotations from the pelvis outwards, so that
 * turning a parent carries everything hung from it. The posed body is then shifted vertically by
 * its lowest point, which lets poses ignore the height of the hips. Poses can be blended or
 * mirrored before they are applied.
 */
#include "world/common/Figure.h"

namespace world {

namespace {

constexpr float kThigh = 22;
constexpr float kShin = 21;
constexpr float kUpperArm = 15;
constexpr float kShoulderHeight = 24.5f;
constexpr float kNeckHeight = 30;

Ring section(float depth, float width, float z)
{
    return oval({depth, width}, z, 14, 2.4f);
}

Model torso(const Outfit& outfit)
{
    Material shirt = outfit.shirt;
    // The two colours are copied into the pattern, so it doesn't depend on `outfit` staying alive.
    shirt.pattern = [cloth = outfit.shirt.colour, band = outfit.trim.colour](vec3 point) {
        return point.z > 16.5f && point.z < 20 ? band : cloth;
    };
    Model model;
    model.tube({section(7.2f, 9.8f, 2), section(6.8f, 9.2f, 8), section(7.8f, 10.8f, 17), section(7.4f, 11.8f, 24),
                section(5.2f, 9.5f, 28), section(0, 0, 29.5f)},
               shirt);
    model.lathe({0.3f, 0, 28}, {{5.4f, 0}, {4.2f, 2.2f}}, outfit.trim, 10);
    return model.limb({0, 0, 28}, {1, 0, 35}, 3.4f, 3.2f, outfit.skin);
}

Model head(const Outfit& outfit)
{
    Model model;
    model.ellipsoid({1.5f, 0, 10.5f}, {8.8f, 8.2f, 9.8f}, outfit.skin);
    model.sphere({10.1f, 0, 8.6f}, 1.7f, outfit.skin);
    model.ellipsoid({8.1f, 0, 5.2f}, {1.1f, 2.4f, 0.7f}, 0x9A3A30);
    model.ellipsoid({-1.2f, 0, 13.8f}, {8.7f, 8.6f, 7.8f}, outfit.hair);
    model.ellipsoid({3.6f, 0.5f, 19.2f}, {5, 6, 3.1f}, outfit.hair.shaded(1.2f));
    for (const float side : {-1.f, 1.f}) {
        model.ellipsoid({0.8f, 8.2f * side, 9}, {1.7f, 1.2f, 2.3f}, outfit.skin);
        model.ellipsoid({8.7f, 3.7f * side, 10.8f}, {1.1f, 1.2f, 1.7f}, paint::ink);
    }
    return model;
}

} // namespace

Pose Pose::mixed(const Pose& other, float share) const
{
    return {glm::mix(body, other.body, share),       glm::mix(spine, other.spine, share),
            glm::mix(nearLeg, other.nearLeg, share), glm::mix(farLeg, other.farLeg, share),
            glm::mix(nearArm, other.nearArm, share), glm::mix(farArm, other.farArm, share),
            glm::mix(lift, other.lift, share)};
}

Pose Pose::mirrored() const
{
    // Roll, turn and twist change sign, while lean, bend and nod stay. The limbs swap without a
    // change of sign, because addLeg and addArm multiply the spread by the side: a spread of 10 is
    // outwards on either.
    return {body * vec3(1, -1, -1), spine * vec3(1, -1, 1), farLeg, nearLeg, farArm, nearArm, lift};
}

Figure::Figure(const Outfit& outfit) : torso_(torso(outfit)), head_(head(outfit))
{
    hips_.ellipsoid({0, 0, 1}, {7.2f, 9.8f, 7}, outfit.shorts);

    thigh_.lathe({}, {{0, 4}, {5.4f, 1}, {6.2f, -6}, {6.2f, -13}}, outfit.shorts, 12);
    // Its radius of 6.25 is just over the shorts' 6.2, so the hem band lies outside them instead
    // of in the same surface.
    thigh_.lathe({}, {{6.25f, -11.6f}, {6.25f, -13.2f}}, outfit.shirt, 12);
    thigh_.limb({0, 0, -8}, {0, 0, -kThigh}, 5.4f, 4, outfit.skin).sphere({0, 0, -kThigh}, 4.1f, outfit.skin);

    shin_.limb({}, {0, 0, -4}, 3.9f, 3.9f, outfit.skin);
    shin_.lathe({}, {{4.2f, -3.5f}, {4.4f, -6.5f}}, outfit.trim, 10);
    shin_.lathe({}, {{4.3f, -6.5f}, {4.2f, -10}, {3, -17}, {2.8f, -kShin}}, outfit.shirt, 10);

    boot_.ellipsoid({3.4f, 0, -2.2f}, {7.6f, 3.5f, 2.8f}, outfit.boots).sphere({0, 0, -1}, 3.5f, outfit.boots);

    upperArm_.lathe({}, {{0, 4.2f}, {3.2f, 3}, {4.5f, 0}, {4.2f, -7.5f}}, outfit.shirt, 10);
    upperArm_.lathe({}, {{4.25f, -7.5f}, {4.1f, -9}}, outfit.trim, 10);
    upperArm_.limb({0, 0, -5}, {0, 0, -kUpperArm}, 3.6f, 3, outfit.skin).sphere({0, 0, -kUpperArm}, 3.1f, outfit.skin);

    forearm_.limb({}, {0, 0, -12}, 3.1f, 2.3f, outfit.skin).ellipsoid({0, 0, -14}, {3.2f, 2.7f, 3.8f}, outfit.skin);
}

Model Figure::posed(const Pose& pose) const
{
    const mat4 pelvis = turned(pose.body.z) * turned(pose.body.y, kX) * turned(pose.body.x, kY);
    // Bend and twist act on the chest but not on the legs, which hang from the pelvis. The head
    // takes back 0.7 of the twist: at 20 degrees it ends up only 6 off the pelvis.
    const mat4 chest = pelvis * turned(pose.spine.x, kY) * turned(pose.spine.y);

    Model model;
    model.add(hips_, pelvis).add(torso_, chest);
    // The eyes stay on the ball while the shoulders swing.
    model.add(head_, chest * moved(kUp * kNeckHeight) * turned(-0.7f * pose.spine.y) * turned(pose.spine.z, kY));
    addLeg(model, pelvis, pose.nearLeg, 1);
    addLeg(model, pelvis, pose.farLeg, -1);
    addArm(model, chest, pose.nearArm, 1);
    addArm(model, chest, pose.farArm, -1);

    // The pelvis is at the origin, so the feet normally come out below zero. With a lowest point
    // of -49 and a lift of 5 the model rises by 54, which leaves a gap of 5.
    float lowest = 0;
    for (const auto& triangle : model.triangles())
        lowest = std::min(lowest, triangle.corners[0].position.z);
    return Model().add(model, kUp * (pose.lift - lowest));
}

void Figure::addLeg(Model& model, const mat4& pelvis, glm::vec4 angles, float side) const
{
    // Legs hang along -z, so a forward swing is a negative turn about y and a knee bend a positive
    // one. The spread is outermost and tilts the plane of the swing; addArm has these two the
    // other way round.
    const mat4 hip = pelvis * moved({0, 5 * side, -1}) * turned(angles.y * side, kX) * turned(-angles.x, kY);
    const mat4 knee = hip * moved(-kUp * kThigh) * turned(angles.z, kY);
    model.add(thigh_, hip).add(shin_, knee).add(boot_, knee * moved(-kUp * kShin) * turned(angles.w, kY));
}

void Figure::addArm(Model& model, const mat4& chest, vec3 angles, float side) const
{
    const mat4 shoulder =
        chest * moved({0, 11.8f * side, kShoulderHeight}) * turned(-angles.x, kY) * turned(angles.y * side, kX);
    model.add(upperArm_, shoulder).add(forearm_, shoulder * moved(-kUp * kUpperArm) * turned(-angles.z, kY));
}

} // namespace world
