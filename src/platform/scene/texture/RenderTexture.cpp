/*
 * Records drawings instead of carrying them out: a draw appends a list to the page's pending ones,
 * for the renderer to take later, and raises the revision.
 */
#include "platform/scene/texture/RenderTexture.h"

#include "platform/runtime/Numbers.h"
#include "platform/scene/render/Painter.h"
#include "platform/scene/texture/TexturePage.h"

namespace fc::scene {
namespace {

int pixels(double points, double scale)
{
    // 10.3 points at scale 2 become 21 pixels; an empty size still gets one.
    return std::max(toInt32(std::ceil(points * scale)), 1);
}

} // namespace

RenderTexture::RenderTexture(double width, double height, double scale)
    : texture_(std::make_shared<TexturePage>(pixels(width, scale), pixels(height, scale)), scale)
{}

void RenderTexture::draw(DisplayObject& object)
{
    TexturePage& page = *texture_.page();
    Painter().paint(object, page.pendingDraws.emplace_back(), page.width, page.height, texture_.scale());
    ++page.revision;
}

void RenderTexture::clear()
{
    TexturePage& page = *texture_.page();
    page.pendingDraws.clear();
    // Also drops what was already rendered.
    page.storage.reset();
    ++page.revision;
}

} // namespace fc::scene
