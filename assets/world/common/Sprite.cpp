/*
 * Turns a rendered model into a Cairo picture and draws it so that the model's origin, not the
 * picture's corner, lands on a given point.
 */
#include "world/common/Sprite.h"

#include <algorithm>
#include <cmath>

namespace world {

Sprite::Sprite(const Model& model, const View& view) : Sprite(render(model, view)) {}

Sprite::Sprite(const Rendering& rendering)
    : picture_(rendering.size.x, rendering.size.y), origin_{double(rendering.origin.x), double(rendering.origin.y)}
{
    std::ranges::copy(rendering.pixels, picture_.pixels().begin());
    // Cairo must be told that the pixels were written directly, or it may draw from stale cached
    // data.
    cairo_surface_mark_dirty(picture_.surface());
}

void Sprite::stamp(Canvas& canvas, Point feet) const
{
    canvas.draw(picture_, Point{std::round(feet.x), std::round(feet.y)} - origin_);
}

Canvas Sprite::framed(int width, int height, Point anchor) const
{
    Canvas frame(width, height);
    stamp(frame, anchor);
    return frame;
}

Canvas Sprite::centred() const
{
    // An origin at 30 in a width of 100 needs 70 on either side, so 140 in all.
    const Point half{std::max(origin_.x, picture_.width() - origin_.x),
                     std::max(origin_.y, picture_.height() - origin_.y)};
    return framed(int(2 * half.x), int(2 * half.y), half);
}

} // namespace world
