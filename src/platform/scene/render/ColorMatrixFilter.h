#pragma once

#include "platform/scene/render/Filter.h"

#include <array>
#include <span>

namespace fc::scene {

/// Four rows of five, for red, green, blue and alpha: the weights of the four channels, then an offset from 0 to 255.
/// Each adjustment acts after those before it; its amount runs from -1 to 1, and 0 changes nothing.
struct ColorMatrix {
    static constexpr int registerCount = 5;

    std::array<double, 20> values{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    ColorMatrix& concat(const ColorMatrix& next);
    ColorMatrix& invert();
    ColorMatrix& adjustSaturation(double amount);
    ColorMatrix& adjustContrast(double amount);
    ColorMatrix& adjustBrightness(double amount);
    /// 1 is half a turn of the colour wheel.
    ColorMatrix& adjustHue(double amount);
    ColorMatrix& tint(Color color, double amount = 1);

    /// Writes five shader registers: the weights of each row, then the offsets divided by 255.
    void writeRegisters(std::span<float> out) const;

    bool operator==(const ColorMatrix&) const = default;
};

/// `ColorMatrixFilter(ColorMatrix().adjustSaturation(-1))` draws an object in greys.
class ColorMatrixFilter : public ShaderFilter {
public:
    explicit ColorMatrixFilter(const ColorMatrix& matrix = {});

    const ColorMatrix& matrix() const { return matrix_; }
    void setMatrix(const ColorMatrix& matrix);

private:
    ColorMatrix matrix_;
};

} // namespace fc::scene
