#pragma once

#include "platform/scene/render/ColorMatrixFilter.h"

namespace fc::game {

/// Dyes a kit: each pixel goes through the colour matrix of its dominant channel, or through the grey one when no
/// channel leads. Edits add up, in the order of the calls.
class ChannelColorMatrixFilter : public scene::ShaderFilter {
public:
    enum Channel { MATRIX_RED, MATRIX_GREEN, MATRIX_BLUE, MATRIX_GREY };

    ChannelColorMatrixFilter();

    ChannelColorMatrixFilter& invert(Channel matrix);
    ChannelColorMatrixFilter& contrast(Channel matrix, double value);
    ChannelColorMatrixFilter& hue(Channel matrix, double value);
    ChannelColorMatrixFilter& saturation(Channel matrix, double value);
    ChannelColorMatrixFilter& brightness(Channel matrix, double value);
    ChannelColorMatrixFilter& tint(Channel matrix, scene::Color color, double amount = 1);

private:
    ChannelColorMatrixFilter& updateShaderMatrix();

    std::array<scene::ColorMatrix, 4> matrices_;
};

} // namespace fc::game
