/*
 * Turns SVG files, emoji, icon names and text into canvases or outlines. SVG files go through
 * openSvg and render straight to pixels. Text goes through layOut, where Pango shapes it on a
 * cairo context; an emoji is then painted and cropped, while icons and lettering are traced at one
 * large size and scaled into the caller's box. A source that cannot be loaded or drawn ends in a
 * std::runtime_error.
 */
#include "baker/Artwork.h"

#include <cmath>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>
#include <stdexcept>

namespace baker {
namespace {

// Owns one GObject reference and gives it back on destruction, also when an exception passes
// through.
template <class T>
using Object = std::unique_ptr<T, decltype(&g_object_unref)>;

Object<RsvgHandle> openSvg(const std::filesystem::path& file)
{
    GError* error = nullptr;
    Object<RsvgHandle> handle(rsvg_handle_new_from_file(file.c_str(), &error), g_object_unref);
    if (!handle)
        throw std::runtime_error(file.string() + ": " + error->message);
    return handle;
}

Canvas render(RsvgHandle* handle, int width, int height)
{
    Canvas canvas(width, height);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle, canvas.context(), &viewport, &error))
        throw std::runtime_error(error->message);
    return canvas;
}

Object<PangoLayout> layOut(Canvas& canvas, const std::string& text, const std::string& font)
{
    Object<PangoLayout> layout(pango_cairo_create_layout(canvas.context()), g_object_unref);
    PangoFontDescription* description = pango_font_description_from_string(font.c_str());
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    // Pango draws a placeholder box for a character that it has no glyph for, which would
    // otherwise end up in the baked picture.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        throw std::runtime_error(font + " cannot draw " + text);
    return layout;
}

constexpr int outlineSize = 512; // Large, so that hinting has no say.

Path outline(const std::string& text, const std::string& font)
{
    // Cairo needs a context to build a path, but tracing paints nothing, so a single pixel is
    // enough.
    Canvas scratch(1, 1);
    // The size is appended to the font, so "Material Icons," becomes "Material Icons, 512px"; the
    // comma ends the family name.
    pango_cairo_layout_path(scratch.context(),
                            layOut(scratch, text, font + " " + std::to_string(outlineSize) + "px").get());
    return Path::of(scratch.context());
}

} // namespace

Canvas svg(const std::filesystem::path& file)
{
    const auto handle = openSvg(file);
    double width, height;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height))
        throw std::runtime_error(file.string() + " has no width and height");
    // Rounded up so that a fraction is not cut off: 20.3 by 16 becomes 21 by 16.
    return render(handle.get(), int(std::ceil(width)), int(std::ceil(height)));
}

Canvas svg(const std::filesystem::path& file, int width, int height)
{
    return render(openSvg(file).get(), width, height);
}

Canvas emoji(const std::string& character)
{
    Canvas canvas(160, 160);
    pango_cairo_show_layout(canvas.context(), layOut(canvas, character, "Noto Color Emoji, 109px").get());
    return canvas.cropped(canvas.inkBounds());
}

Path icon(const std::string& name, Rect box)
{
    // An icon's name is a ligature one square wide; an unknown name stays a row of blank letters.
    const Path path = outline(name, "Material Icons,");
    // The limit is 563.2: a ligature about 512 wide passes and a longer row does not.
    const Rect bounds = path.bounds();
    if (bounds.w <= 0 || bounds.right() > outlineSize * 1.1)
        throw std::runtime_error("no icon named " + name);
    return path.fitted(box);
}

Path lettering(const std::string& text, Rect box, const std::string& font)
{
    return outline(text, font).fitted(box);
}

} // namespace baker
