#pragma once

#include "platform/scene/texture/Texture.h"
#include "platform/scene/texture/TexturePage.h"

namespace fc::desktop {

/// A texture page on the GPU. Its first row is the picture's top, whether it was uploaded or drawn.
class GlPage final : public scene::TexturePage::Storage {
public:
    struct Names {
        unsigned texture = 0;
        unsigned framebuffer = 0;
        unsigned stencil = 0;
    };
    /// A page may die while its context is not current, or after it, so it leaves its names for the renderer to free.
    using Graveyard = std::vector<Names>;

    /// Takes the page's pending pixels, or else makes a transparent picture to draw into.
    GlPage(scene::TexturePage& page, std::weak_ptr<Graveyard> graveyard);
    GlPage(const GlPage&) = delete;
    GlPage& operator=(const GlPage&) = delete;
    ~GlPage() override;

    static void empty(Graveyard& graveyard);

    void bindAsSource(scene::Smoothing smoothing);
    unsigned framebuffer() const { return names_.framebuffer; }

private:
    void makeFramebuffer(int width, int height);

    Names names_;
    std::weak_ptr<Graveyard> graveyard_;
    std::optional<scene::Smoothing> smoothing_;
};

} // namespace fc::desktop
