#pragma once

#include "platform/scene/DisplayObject.h"
#include "platform/scene/texture/Texture.h"

#include <vector>

namespace fc::scene {

struct MeshVertex {
    Point position;
    /// From 0 to 1 across the mesh's texture, wherever that lies in its atlas.
    Point texCoords;
    Color color = white;
    double alpha = 1;
};

/// Triangles, with a texture or in plain colours. The lists may be changed at any time.
class Mesh : public DisplayObject {
public:
    std::vector<MeshVertex> vertices;
    /// Three for each triangle.
    std::vector<unsigned> indices;

    void addTriangle(unsigned a, unsigned b, unsigned c) { indices.insert(indices.end(), {a, b, c}); }
    int numTriangles() const { return static_cast<int>(indices.size() / 3); }

    /// It should not be a trimmed one, whose margins belong to its neighbours in the atlas.
    const Texture& texture() const { return texture_; }
    void setTexture(Texture texture) { texture_ = std::move(texture); }

    Rect getBounds(const DisplayObject* space) const override;
    /// Only the triangles are hit.
    DisplayObject* hitTest(Point local) override;
    void paint(Painter& painter) override;

private:
    Texture texture_;
};

} // namespace fc::scene
