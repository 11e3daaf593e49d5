/*
 * Holds a picture's pixels or draws until the renderer takes them; disposing drops these and the
 * storage but leaves the size readable.
 */
#include "platform/scene/texture/TexturePage.h"

#include "platform/scene/render/DrawList.h"

namespace fc::scene {

TexturePage::TexturePage(std::shared_ptr<const Bitmap> bitmap, bool mipMaps)
    : width(bitmap->width), height(bitmap->height), mipMaps(mipMaps), pendingPixels(std::move(bitmap))
{}

TexturePage::TexturePage(int width, int height) : width(width), height(height) {}

// Defined here, where DrawList is complete.
TexturePage::~TexturePage() = default;

void TexturePage::dispose()
{
    disposed_ = true;
    pendingPixels.reset();
    pendingDraws.clear();
    storage.reset();
}

} // namespace fc::scene
