#pragma once

#include "baker/Canvas.h"
#include "solid/Renderer.h"

namespace world {

// All of the world's art is modelled with the one library and finished with the other.
using namespace baker;
using namespace solid;

/// A rendered model that remembers where it stands in its picture.
class Sprite {
public:
    explicit Sprite(const Model& model, const View& view = {});

    void stamp(Canvas& canvas, Point feet) const;
    /// A picture of a given size with the model's origin at `anchor`.
    Canvas framed(int width, int height, Point anchor) const;
    /// A picture with the model's origin at its centre, which is how skeletons hold their pictures.
    Canvas centred() const;

private:
    explicit Sprite(const Rendering& rendering);

    Canvas picture_;
    Point origin_;
};

} // namespace world
