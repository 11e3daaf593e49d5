#pragma once

#include "platform/runtime/Bitmap.h"

namespace fc::scene {

struct DrawList;

/// One picture as the GPU holds it. Only textures and the renderer deal with it.
class TexturePage {
public:
    /// The renderer's side of a page.
    class Storage {
    public:
        virtual ~Storage() = default;
    };

    TexturePage(std::shared_ptr<const Bitmap> bitmap, bool mipMaps);
    /// A page to draw into, transparent at first.
    TexturePage(int width, int height);
    ~TexturePage();

    const int width;
    const int height;
    const bool mipMaps = false;

    /// The renderer takes these two when it next meets the page.
    std::shared_ptr<const Bitmap> pendingPixels;
    std::vector<DrawList> pendingDraws;
    std::unique_ptr<Storage> storage;
    /// Counts the changes to the picture, so that a frame which shows it is not taken for unchanged.
    unsigned revision = 0;

    bool disposed() const { return disposed_; }
    void dispose();

private:
    bool disposed_ = false;
};

} // namespace fc::scene
