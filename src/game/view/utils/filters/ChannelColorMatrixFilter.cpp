/*
 * Recolours a picture by sending each pixel through one of four colour matrices. The matrices are
 * edited on the CPU in matrices_, and each edit then writes all four into the shader's constants,
 * so the two stay in step. The shader undoes the premultiplied alpha, picks a matrix, clamps the
 * result and multiplies the alpha back in.
 */
#include "game/view/utils/filters/ChannelColorMatrixFilter.h"

#include <algorithm>

namespace fc::game {
namespace {

// The shader's start registers 1, 6, 11 and 16 assume a count of 5 here, and the order of Channel.
constexpr int registersPerMatrix = scene::ColorMatrix::registerCount;

// Register 0 holds the least alpha that is divided by. The four matrices follow it.
constexpr const char* recolorProgram = R"(
vec4 transformed(vec4 color, int first) {
    return color * mat4(constants[first], constants[first + 1], constants[first + 2], constants[first + 3])
        + constants[first + 4];
}

vec4 recolor(vec4 color) {
    color.a = max(color.a, constants[0].a);
    color.rgb /= color.a;
    bvec3 leads = greaterThan(color.rgb, max(color.gbr, color.brg));
    color = clamp(transformed(color, leads.r ? 1 : leads.g ? 6 : leads.b ? 11 : 16), 0.0, 1.0);
    return vec4(color.rgb * color.a, color.a);
})";

} // namespace

ChannelColorMatrixFilter::ChannelColorMatrixFilter() : ShaderFilter(recolorProgram, 1 + 4 * registersPerMatrix)
{
    // The shader reads only the alpha: dividing by at least 0.0001 keeps a fully transparent pixel
    // from dividing by zero.
    std::ranges::copy(std::array{1.F, 1.F, 1.F, 0.0001F}, constants.begin());
    updateShaderMatrix();
}

ChannelColorMatrixFilter& ChannelColorMatrixFilter::invert(Channel matrix)
{
    matrices_[matrix].invert();
    return updateShaderMatrix();
}

ChannelColorMatrixFilter& ChannelColorMatrixFilter::contrast(Channel matrix, double value)
{
    matrices_[matrix].adjustContrast(value);
    return updateShaderMatrix();
}

ChannelColorMatrixFilter& ChannelColorMatrixFilter::hue(Channel matrix, double value)
{
    matrices_[matrix].adjustHue(value);
    return updateShaderMatrix();
}

ChannelColorMatrixFilter& ChannelColorMatrixFilter::saturation(Channel matrix, double value)
{
    matrices_[matrix].adjustSaturation(value);
    return updateShaderMatrix();
}

ChannelColorMatrixFilter& ChannelColorMatrixFilter::brightness(Channel matrix, double value)
{
    matrices_[matrix].adjustBrightness(value);
    return updateShaderMatrix();
}

ChannelColorMatrixFilter& ChannelColorMatrixFilter::tint(Channel matrix, scene::Color color, double amount)
{
    matrices_[matrix].tint(color, amount);
    return updateShaderMatrix();
}

ChannelColorMatrixFilter& ChannelColorMatrixFilter::updateShaderMatrix()
{
    // The offset counts floats, four to a register: with 5 registers each, matrix 2 starts at 4 *
    // (1 + 10) = 44, which is register 11.
    for (std::size_t i = 0; i < matrices_.size(); ++i)
        matrices_[i].writeRegisters(std::span(constants).subspan(4 * (1 + i * registersPerMatrix)));
    return *this;
}

} // namespace fc::game
