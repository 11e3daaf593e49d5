/*
 * Draws the triangles of a model into a grid and keeps the nearest one at each sample. Drawing
 * also stores a matrix under the triangle's index, from which weights() can later work out corner
 * shares. Those indices follow the order of model.triangles().
 */
#include "solid/DepthBuffer.h"

namespace solid {

DepthBuffer::DepthBuffer(const Model& model, const glm::mat3& projection, glm::ivec2 origin, glm::ivec2 size)
    : projection_(projection),
      origin_(origin),
      size_(size),
      samples_(static_cast<std::size_t>(size.x) * size.y),
      weights_(model.triangles().size())
{
    int index = 0;
    for (const auto& triangle : model.triangles())
        draw(triangle, index++);
}

void DepthBuffer::draw(const Model::Triangle& triangle, int index)
{
    const vec3 a = project(triangle.corners[0].position);
    const vec3 b = project(triangle.corners[1].position);
    const vec3 c = project(triangle.corners[2].position);
    const vec2 ab = b - a, ac = c - a;
    // Twice the signed area. Dividing by it with its sign makes the shares positive inside for
    // either winding.
    const float area = ab.x * ac.y - ab.y * ac.x;
    if (std::abs(area) < 1e-3f)
        return;

    const vec3 perColumn = vec3(ab.y - ac.y, ac.y, -ab.y) / area;
    const vec3 perRow = vec3(ac.x - ab.x, -ac.x, ab.x) / area;
    // At corner a the shares are (1, 0, 0), and this column shifts that starting point to the
    // grid's origin.
    weights_[index] = {perColumn, perRow, kX - perColumn * a.x - perRow * a.y};

    // Samples sit at half positions: a left edge at 2.3 starts at column 2, but one at 2.7 starts
    // at 3.
    const glm::ivec2 first = glm::max(glm::ivec2(glm::min(a, glm::min(b, c)) + 0.5f), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::max(a, glm::max(b, c)) - 0.5f), size_ - 1);
    // A little slack closes the cracks that rounding would leave between neighbours.
    constexpr float kSlack = -1e-4f;
    for (int y = first.y; y <= last.y; ++y) {
        const vec3 rowStart = kX + perRow * (static_cast<float>(y) + 0.5f - a.y);
        for (int x = first.x; x <= last.x; ++x) {
            const vec3 share = rowStart + perColumn * (static_cast<float>(x) + 0.5f - a.x);
            if (share.x < kSlack || share.y < kSlack || share.z < kSlack)
                continue;
            const float nearness = glm::dot(share, vec3(a.z, b.z, c.z));
            // On a tie the triangle drawn first stays.
            if (Sample& sample = samples_[y * size_.x + x]; nearness > sample.nearness)
                sample = {nearness, index};
        }
    }
}

} // namespace solid
