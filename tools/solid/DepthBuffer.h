#pragma once

#include "solid/Model.h"

#include <limits>

namespace solid {

/// A model seen along one direction: for each sample, the nearest triangle and how near it is.
class DepthBuffer {
public:
    static constexpr int kNothing = -1;
    struct Sample {
        float nearness = std::numeric_limits<float>::lowest();
        int triangle = kNothing;
    };

    /// `projection` maps a point to its sample's column, row and nearness; `origin` is the first sample's corner.
    DepthBuffer(const Model& model, const glm::mat3& projection, glm::ivec2 origin, glm::ivec2 size);

    vec3 project(vec3 point) const { return projection_ * point - vec3(origin_, 0); }

    /// Positions outside the buffer hold nothing.
    Sample at(vec2 position) const
    {
        if (position.x < 0 || position.y < 0)
            return {};
        const glm::ivec2 index(position);
        return index.x < size_.x && index.y < size_.y ? samples_[index.y * size_.x + index.x] : Sample{};
    }

    /// The share of each corner of a triangle in a position inside it.
    vec3 weights(int triangle, vec2 position) const { return weights_[triangle] * vec3(position, 1); }

private:
    void draw(const Model::Triangle& triangle, int index);

    glm::mat3 projection_;
    glm::ivec2 origin_;
    glm::ivec2 size_;
    std::vector<Sample> samples_;
    std::vector<glm::mat3> weights_;
};

} // namespace solid
