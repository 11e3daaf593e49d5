#pragma once

#include "platform/runtime/Geometry.h"

#include <memory>
#include <optional>

namespace fc::inline runtime {
struct Bitmap;
}

namespace fc::scene {

class TexturePage;

/// Trilinear differs from bilinear only for a texture that has mipmaps.
enum class Smoothing { none, bilinear, trilinear };

struct TextureOptions {
    /// Pixels for each point, the unit in which the texture is measured.
    double scale = 1;
    bool mipMaps = false;
};

/// A cheap handle on a picture or on a part of one. It is empty by default, and becomes empty when its picture is
/// disposed; an empty texture draws nothing.
class Texture {
public:
    Texture() = default;
    Texture(std::shared_ptr<TexturePage> page, double scale);

    /// Needs no window: the pixels go to the GPU when they are first drawn.
    static Texture fromBitmap(Bitmap bitmap, TextureOptions options = {});
    static Texture fromBitmap(std::shared_ptr<const Bitmap> bitmap, TextureOptions options = {});
    static Texture fromColor(int width, int height, unsigned color = 0xFFFFFF, double alpha = 1);

    /// A part of this texture, in points. A frame gives back the transparent margins that were trimmed from it: the
    /// result measures as the frame does, with the part at (-frame.x, -frame.y).
    Texture subTexture(const Rect& region, const std::optional<Rect>& frame = {}) const;
    /// The same pixels at another number of pixels for each point.
    Texture withScale(double scale) const;

    explicit operator bool() const;
    bool operator==(const Texture&) const = default;

    /// In points, with the trimmed margins.
    double width() const { return size_.x; }
    double height() const { return size_.y; }
    double scale() const { return scale_; }

    /// Frees the whole picture, for every texture that shares it. Dropping the last handle does the same.
    void dispose();

    const std::shared_ptr<TexturePage>& page() const { return page_; }
    /// The part of the texture's size that has pixels.
    const Rect& content() const { return content_; }
    /// Where a point of the texture lies on its page, from 0 to 1.
    Point toPage(Point point) const
    {
        return {pageOrigin_.x + point.x * pageStep_.x, pageOrigin_.y + point.y * pageStep_.y};
    }

private:
    std::shared_ptr<TexturePage> page_;
    Point size_;
    Rect content_;
    Point pageOrigin_;
    Point pageStep_;
    double scale_ = 1;
};

} // namespace fc::scene
