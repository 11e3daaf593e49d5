/*
 * Creates the GL objects behind a texture page and sets how the page is sampled. A page with
 * pixels becomes a mere texture, while one without also gets a framebuffer and a stencil to be
 * drawn with. Destruction only hands the names over; empty() deletes them and needs the context to
 * be current.
 */
#include "platform/desktop/GlPage.h"

#include <epoxy/gl.h>

#include <utility>

namespace fc::desktop {

GlPage::GlPage(scene::TexturePage& page, std::weak_ptr<Graveyard> graveyard) : graveyard_(std::move(graveyard))
{
    const auto bitmap = std::move(page.pendingPixels);
    glGenTextures(1, &names_.texture);
    glBindTexture(GL_TEXTURE_2D, names_.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Without pixels this only reserves the memory, whose content is undefined until
    // makeFramebuffer() clears it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page.width, page.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap ? bitmap->pixels.data() : nullptr);
    if (page.mipMaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    if (!bitmap)
        makeFramebuffer(page.width, page.height);
}

GlPage::~GlPage()
{
    if (const auto graveyard = graveyard_.lock())
        graveyard->push_back(names_);
}

void GlPage::empty(Graveyard& graveyard)
{
    for (const Names& names : graveyard) {
        // A page made from pixels has 0 for its framebuffer and stencil, which GL ignores when
        // deleting.
        glDeleteFramebuffers(1, &names.framebuffer);
        glDeleteRenderbuffers(1, &names.stencil);
        glDeleteTextures(1, &names.texture);
    }
    graveyard.clear();
}

void GlPage::makeFramebuffer(int width, int height)
{
    glGenRenderbuffers(1, &names_.stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, names_.stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);

    glGenFramebuffers(1, &names_.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, names_.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, names_.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, names_.stencil);
    // A clear obeys the scissor and the colour mask, so neither may be restricting when a page is
    // made.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlPage::bindAsSource(scene::Smoothing smoothing)
{
    glBindTexture(GL_TEXTURE_2D, names_.texture);
    // Empty at first, so the first use sets the filters. GL's own default for minifying needs
    // mipmaps, which many a page lacks.
    if (std::exchange(smoothing_, smoothing) == smoothing)
        return;
    const GLint filter = smoothing == scene::Smoothing::none ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    smoothing == scene::Smoothing::trilinear ? GL_LINEAR_MIPMAP_LINEAR : filter);
}

} // namespace fc::desktop
