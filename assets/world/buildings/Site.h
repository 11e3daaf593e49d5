#pragma once

#include "world/common/Architecture.h"

namespace world {

inline constexpr int kSkins = 10;

/// A building's plot while it is being built on, at one of the ten skins.
class Site : public Model {
public:
    /// The ground goes from a lawn over paving to marble, and its kerb from stone over `colour` to gold.
    Site(int skin, const Material& colour);

    /// Whether the building has reached that skin.
    bool from(int skin) const { return skin_ >= skin; }
    /// A measure that grows evenly from the first skin to the last.
    float growing(float first, float last) const { return glm::mix(first, last, float(skin_ - 1) / (kSkins - 1)); }
    /// The entry of a table that has one for each skin.
    int bySkin(const std::array<int, kSkins>& values) const { return values[skin_ - 1]; }
    /// Gold on the grandest skins.
    const Material& gilded(const Material& plain) const { return from(9) ? paint::gold : plain; }

    /// Sets up the type's sign, turned to the viewer.
    void crown(const Model& emblem, vec3 position);
    /// Plants the left and right corners, which no building covers.
    void landscape();

private:
    int skin_;
    Material colour_;
};

} // namespace world
