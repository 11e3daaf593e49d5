/*
 * Measures, hit-tests and draws a list of triangles straight from the public vertex and index
 * lists, with nothing cached, so changes to them count at once.
 */
#include "platform/scene/Mesh.h"

#include "platform/scene/Polygon.h"
#include "platform/scene/render/Painter.h"

namespace fc::scene {

Rect Mesh::getBounds(const DisplayObject* space) const
{
    const Matrix matrix = matrixTo(space);
    const auto spot = [&](Point local) { return matrix.apply(Rect{local.x, local.y, 0, 0}); };
    // Starting from a real vertex keeps the local origin out of the box; only an empty mesh falls
    // back to it.
    Rect result = spot(vertices.empty() ? Point{} : vertices.front().position);
    for (const auto& vertex : vertices)
        result = result.united(spot(vertex.position));
    return result;
}

DisplayObject* Mesh::hitTest(Point local)
{
    if (!acceptsHit(local))
        return nullptr;
    // An index beyond the vertices throws here.
    const auto corner = [this](std::size_t index) { return vertices.at(indices[index]).position; };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        if (polygonContains(std::array{corner(i), corner(i + 1), corner(i + 2)}, local))
            return this;
    return nullptr;
}

void Mesh::paint(Painter& painter)
{
    // A texture that was disposed draws nothing, whereas a mesh that never had one is drawn in its colours.
    if (texture_.page() && !texture_)
        return;
    painter.useTexture(texture_);
    // Leaves out an unfinished triangle: of 8 indices, 6 are drawn.
    painter.triangles(texture_, vertices, std::span(indices).first(indices.size() / 3 * 3));
}

} // namespace fc::scene
