/*
 * Makes handles that share one page and differ only in how they map points onto it. Sub-textures
 * and rescaled textures copy the handle and change its numbers, never the pixels, so disposing the
 * page through one handle empties them all.
 */
#include "platform/scene/texture/Texture.h"

#include "platform/scene/render/DrawList.h"
#include "platform/scene/texture/TexturePage.h"

#include <cstring>

namespace fc::scene {

// The initialisers read the member, as the parameter is null once moved from. A page 100 pixels
// wide at scale 2 measures 50 points, with a step of 0.02 per point.
Texture::Texture(std::shared_ptr<TexturePage> page, double scale)
    : page_(std::move(page)),
      size_{page_->width / scale, page_->height / scale},
      content_{0, 0, size_.x, size_.y},
      pageStep_{scale / std::max(page_->width, 1), scale / std::max(page_->height, 1)},
      scale_(scale)
{}

Texture Texture::fromBitmap(Bitmap bitmap, TextureOptions options)
{
    return fromBitmap(std::make_shared<const Bitmap>(std::move(bitmap)), options);
}

Texture Texture::fromBitmap(std::shared_ptr<const Bitmap> bitmap, TextureOptions options)
{
    return {std::make_shared<TexturePage>(std::move(bitmap), options.mipMaps), options.scale};
}

Texture Texture::fromColor(int width, int height, unsigned color, double alpha)
{
    const auto pixel = premultiplied(Rgba::of(color, alpha));
    Bitmap bitmap(width, height);
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += pixel.size())
        std::memcpy(&bitmap.pixels[i], pixel.data(), pixel.size());
    return fromBitmap(std::move(bitmap));
}

Texture Texture::subTexture(const Rect& region, const std::optional<Rect>& frame) const
{
    const Rect outer = frame.value_or(Rect{0, 0, region.width, region.height});
    const Point corner{region.x + outer.x, region.y + outer.y};
    // What reaches past this texture's own pixels is cut off. Region (10, 20, 30, 40) with frame
    // (-5, -5, 40, 50) has its corner at (5, 15) and its content at (5, 5).
    const Rect kept = region.intersected(content_);

    Texture part = *this;
    part.size_ = {outer.width, outer.height};
    part.content_ = {kept.x - corner.x, kept.y - corner.y, kept.width, kept.height};
    part.pageOrigin_ = toPage(corner);
    return part;
}

Texture Texture::withScale(double scale) const
{
    // From scale 1 to 2 the factor is 0.5: sizes halve and the step doubles, while the origin
    // stays, being a fraction of the page.
    const double factor = scale_ / scale;
    Texture result = *this;
    result.size_ = size_ * factor;
    result.content_ = {content_.x * factor, content_.y * factor, content_.width * factor, content_.height * factor};
    result.pageStep_ = pageStep_ * (1 / factor);
    result.scale_ = scale;
    return result;
}

Texture::operator bool() const
{
    return page_ && !page_->disposed();
}

void Texture::dispose()
{
    if (page_)
        page_->dispose();
}

} // namespace fc::scene
