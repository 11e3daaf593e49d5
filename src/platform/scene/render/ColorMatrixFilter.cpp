/*
 * Recolours through a matrix of four rows by five: each adjustment builds a small matrix and
 * concat() multiplies it onto what is there, so a chain of calls ends as one matrix. The filter
 * passes it to the fragment program as twenty floats, which setMatrix() rewrites together with its
 * own copy. Offsets count to 255 in the matrix but to 1 in the shader.
 */
#include "platform/scene/render/ColorMatrixFilter.h"

#include <cmath>
#include <numbers>

namespace fc::scene {
namespace {

constexpr int rowLength = 5;

// How bright each channel looks.
constexpr double lumaRed = 0.299;
constexpr double lumaGreen = 0.587;
constexpr double lumaBlue = 0.114;

constexpr const char* recolorProgram = R"(
vec4 recolor(vec4 color) {
    color.rgb /= max(color.a, 0.0001);
    color = clamp(color * mat4(constants[0], constants[1], constants[2], constants[3]) + constants[4], 0.0, 1.0);
    return vec4(color.rgb * color.a, color.a);
})";

/// Multiplies red, green and blue, and adds to each.
ColorMatrix linear(double factor, double offset)
{
    return {{factor, 0, 0, 0, offset, 0, factor, 0, 0, offset, 0, 0, factor, 0, offset, 0, 0, 0, 1, 0}};
}

} // namespace

ColorMatrix& ColorMatrix::concat(const ColorMatrix& next)
{
    // A copy, since each new row mixes all four old ones.
    const auto former = values;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < rowLength; ++column) {
            // Former offsets pass through the next weights as well: adding 10 and then doubling
            // adds 20.
            double sum = column == 4 ? next.values[row * rowLength + 4] : 0;
            for (int channel = 0; channel < 4; ++channel)
                sum += next.values[row * rowLength + channel] * former[channel * rowLength + column];
            values[row * rowLength + column] = sum;
        }
    }
    return *this;
}

ColorMatrix& ColorMatrix::invert()
{
    return concat(linear(-1, 255));
}

ColorMatrix& ColorMatrix::adjustSaturation(double amount)
{
    return tint(white, -amount);
}

// Keeps 128 in place: an amount of 0.5 gives 128 * 1.5 - 64 = 128.
ColorMatrix& ColorMatrix::adjustContrast(double amount)
{
    return concat(linear(1 + amount, -128 * amount));
}

ColorMatrix& ColorMatrix::adjustBrightness(double amount)
{
    return concat(linear(1, 255 * amount));
}

ColorMatrix& ColorMatrix::adjustHue(double amount)
{
    // A turn of the two colour axes of YIQ, which leaves the brightness alone.
    constexpr double quarterTurn[3][3] = {{0.168, 0.330, -0.498}, {-0.328, 0.035, 0.293}, {1.250, -1.050, -0.200}};
    const double angle = amount * std::numbers::pi;
    // Greys survive the turn, because the luma weights sum to 1 and each row of the table to 0.
    ColorMatrix turn = ColorMatrix().tint(white, 1 - std::cos(angle));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            turn.values[row * rowLength + column] -= std::sin(angle) * quarterTurn[row][column];
    return concat(turn);
}

// Mixes each colour with the target scaled by its luma. With white that is a grey, and a negative
// amount moves colours away from it.
ColorMatrix& ColorMatrix::tint(Color color, double amount)
{
    const Rgba target = Rgba::of(color);
    const double channels[] = {target.red, target.green, target.blue};
    const double luma[] = {lumaRed, lumaGreen, lumaBlue};
    ColorMatrix mix = linear(1 - amount, 0);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            mix.values[row * rowLength + column] += amount * channels[row] * luma[column];
    return concat(mix);
}

void ColorMatrix::writeRegisters(std::span<float> out) const
{
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            out[row * 4 + column] = static_cast<float>(values[row * rowLength + column]);
        out[16 + row] = static_cast<float>(values[row * rowLength + 4] / 255);
    }
}

ColorMatrixFilter::ColorMatrixFilter(const ColorMatrix& matrix)
    : ShaderFilter(recolorProgram, ColorMatrix::registerCount)
{
    setMatrix(matrix);
}

void ColorMatrixFilter::setMatrix(const ColorMatrix& matrix)
{
    matrix_ = matrix;
    matrix_.writeRegisters(constants);
}

} // namespace fc::scene
