#pragma once

#include "platform/scene/Color.h"

#include <vector>

namespace fc::scene {

class DisplayObject;
class Painter;

/// Changes how an object and its children are drawn. Several objects may share one filter.
class Filter {
public:
    virtual ~Filter() = default;

    /// Draws the object through the filter. The painter is in the object's space.
    virtual void paint(Painter& painter, DisplayObject& object) const = 0;
};

/// Recolours each pixel with a fragment program, as each picture is drawn: it costs no extra pass.
class ShaderFilter : public Filter {
public:
    /// The program is a literal of GLSL ES 3 that defines `vec4 recolor(vec4 color)`, from and to premultiplied
    /// colours. It can read `vec4 constants[]`, which holds `constantCount` registers.
    ShaderFilter(const char* program, int constantCount) : constants(4 * constantCount), program_(program) {}

    /// Four for each register. Their number must not change.
    std::vector<float> constants;

    const char* program() const { return program_; }
    void paint(Painter& painter, DisplayObject& object) const override;

private:
    const char* program_;
};

/// A blurred copy of the object's shape behind it. Lengths are in the object's units. It costs three passes.
class DropShadowFilter : public Filter {
public:
    explicit DropShadowFilter(double distance = 4, double angle = 0.785, Color color = black, double alpha = 0.5,
                              double blur = 4, double strength = 1)
        : distance(distance), angle(angle), color(color), alpha(alpha), blur(blur), strength(strength)
    {}

    double distance;
    /// In radians, clockwise from the right.
    double angle;
    Color color;
    double alpha;
    /// How far the blur reaches beyond the shape.
    double blur;
    /// Multiplies the blurred shape's opacity.
    double strength;

    void paint(Painter& painter, DisplayObject& object) const override;
};

class GlowFilter : public DropShadowFilter {
public:
    explicit GlowFilter(Color color = black, double alpha = 1, double blur = 4, double strength = 2)
        : DropShadowFilter(0, 0, color, alpha, blur, strength)
    {}
};

} // namespace fc::scene
