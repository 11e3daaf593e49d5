/*
 * Gives the editor its size in screen pixels and scales the font rather than the editor, and lets
 * the loop set the focus after a delay.
 */
#include "ui/text/renderers/TextFieldRendererNative.h"

#include "platform/runtime/Loop.h"
#include "platform/runtime/Numbers.h"

namespace fc::ui {

namespace {
constexpr double focusDelay = 100;
constexpr double lift = 4;
} // namespace

scene::TextEditor& TextFieldRendererNative::create(const scene::TextFormat& format, bool multiline)
{
    fontSize_ = toInt32(format.size);
    return TextFieldRenderer::create(format, multiline);
}

void TextFieldRendererNative::viewport(const Rect& area)
{
    scene::TextFormat format = instance().format();
    // The smaller scale counts: a size of 20 at 1.5 and 2 becomes 30. It starts from the size that
    // create() kept, so repeated calls do not add up.
    format.size = toInt32(std::min(scaleTo(area).x, scaleTo(area).y) * fontSize_);
    instance().setFormat(format);
    instance().setPosition(area.x, area.y - lift);
    instance().setSize(area.width, area.height);
}

void TextFieldRendererNative::focus()
{
    focusTimer_ = Loop::current().after(this, focusDelay, [this] { instance().focus(); });
}

} // namespace fc::ui
