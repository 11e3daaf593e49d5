/*
 * Shapes a text with Pango, measures and aligns it in a box, and paints it from a texture. The
 * calls have an order: breakLines() sets fontSize_ and measure_, place() or placeScrolled() uses
 * them to settle corner_, ink_ and area_, and paint() then rasterises area_ when there is no
 * fitting raster. The layout works from its own origin, and corner_ carries its coordinates into
 * the box's space, for drawing as well as for caretAt(), offsetAt() and rangeRects().
 */
#include "platform/scene/text/SystemText.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Utf8.h"
#include "platform/scene/render/Painter.h"
#include "platform/scene/text/TextRaster.h"

#include <pango/pangocairo.h>

#include <utility>

namespace fc::scene {
namespace {

constexpr double longestRasterSide = 4096;

// With 1024 Pango units to one, the clamp keeps the result near 1.02e9 at most, which an int can
// hold. Rounding up keeps tiny positive lengths above 0: 0.0001 gives 1.
int toPango(double units)
{
    constexpr double largest = 1e6;
    return toInt32(std::ceil(std::clamp(units, -largest, largest) * PANGO_SCALE));
}

Rect toRect(const PangoRectangle& rect)
{
    constexpr double unit = PANGO_SCALE;
    return {rect.x / unit, rect.y / unit, rect.width / unit, rect.height / unit};
}

PangoContext* makeContext(PangoDirection direction)
{
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Without hinting, a text measures the same whatever it is later scaled by.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, false);
    pango_context_set_base_dir(context, direction);
    return context;
}

PangoContext* sharedContext(bool rightToLeft)
{
    // Both contexts are made on the first call and then shared by the layouts, so no single text
    // may change its context.
    static PangoContext* const contexts[] = {makeContext(PANGO_DIRECTION_LTR), makeContext(PANGO_DIRECTION_RTL)};
    return contexts[rightToLeft];
}

/// Pango swaps left and right for a right-to-left paragraph, whereas a format means the sides of the box.
PangoAlignment alignmentOf(HAlign align, bool rightToLeft)
{
    if (align == HAlign::center)
        return PANGO_ALIGN_CENTER;
    // Where Pango swaps the sides, a left-aligned text is given as right, and the swap brings it
    // back to the left.
    return (align == HAlign::left) != rightToLeft ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

} // namespace

SystemText::SystemText(std::string_view text, TextFormat format, TextStyle style, bool html, bool rightToLeft)
    : layout_(pango_layout_new(sharedContext(rightToLeft))), format_(std::move(format)), style_(style)
{
    // Pango wants valid UTF-8 and, with a length of -1, reads up to the first NUL. Cleaning both
    // up here keeps its byte indices equal to offsets into content_.text.
    std::string valid = Utf8::encode(Utf8::decode(text));
    std::erase(valid, '\0');
    content_ = html ? parseHtml(valid) : RichText{std::move(valid)};
    pango_layout_set_text(layout_, content_.text.c_str(), -1);
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_spacing(layout_, toPango(format_.leading));
}

SystemText::~SystemText()
{
    g_object_unref(layout_);
}

void SystemText::breakLines(double fontSize, std::optional<double> width)
{
    fontSize_ = fontSize;
    applyLooks();
    // A width of -1 turns wrapping off. The slack keeps a line that just fills the width from
    // wrapping through rounding.
    pango_layout_set_width(layout_, width ? toPango(std::max(*width, 0.0) + slack) : -1);
    // Pango swaps the sides where the text's own direction differs from the context's base
    // direction: Hebrew is swapped in a left-to-right context, but not in a right-to-left one. The
    // start of the text decides for the whole layout.
    const bool flipped = (pango_layout_get_direction(layout_, 0) == PANGO_DIRECTION_RTL) !=
                         (pango_context_get_base_dir(pango_layout_get_context(layout_)) == PANGO_DIRECTION_RTL);
    pango_layout_set_alignment(layout_, alignmentOf(format_.horizontalAlign, flipped));

    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    measure_ = {{toRect(logical).width, toRect(logical).height}, breaksInsideWord()};
}

void SystemText::applyLooks()
{
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, (format_.font + ",Roboto,Noto Sans,sans-serif").c_str());
    pango_font_description_set_absolute_size(font, toPango(fontSize_));
    pango_layout_set_font_description(layout_, font);
    pango_font_description_free(font);

    PangoAttrList* list = pango_attr_list_new();
    // Runs only switch things on, so a bold format stays bold throughout, whatever the tags say.
    // The list takes ownership of the attributes inserted.
    const auto applyRun = [&](const RichText::Run& run) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = run.start;
            attribute->end_index = run.end;
            pango_attr_list_insert(list, attribute);
        };
        // Pango's channels have 16 bits, and the factor spreads 8 bits over them: 0x80 becomes
        // 0x8080 and 0xFF becomes 0xFFFF.
        const auto channel = [&](int shift) { return static_cast<guint16>((*run.look.color >> shift & 0xFF) * 0x101); };
        if (run.look.bold)
            add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        if (run.look.italic)
            add(pango_attr_style_new(PANGO_STYLE_ITALIC));
        if (run.look.underline)
            add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (run.look.color)
            add(pango_attr_foreground_new(channel(16), channel(8), channel(0)));
        // Sizes from tags shrink along with the text: when a format of 24 is brought down to 12, a
        // tag's 48 becomes 24. The maximum keeps the ratio at 1 if the format's size is 0 or below
        // the size in use.
        if (run.look.size)
            add(pango_attr_size_new_absolute(toPango(*run.look.size * fontSize_ / std::max(format_.size, fontSize_))));
    };
    applyRun({0, content_.text.size(), {format_.bold, format_.italic, format_.underline}});
    std::ranges::for_each(content_.runs, applyRun);

    pango_attr_list_insert(list, pango_attr_insert_hyphens_new(false));
    if (format_.letterSpacing != 0)
        pango_attr_list_insert(list, pango_attr_letter_spacing_new(toPango(format_.letterSpacing)));
    if (!format_.kerning)
        pango_attr_list_insert(list, pango_attr_font_features_new("kern=0"));
    pango_layout_set_attributes(layout_, list);
    pango_attr_list_unref(list);
}

// Checks the character that begins each line after the first. If no line may break before it, the
// wrap has split a word, as in "wonder" and "ful".
bool SystemText::breaksInsideWord() const
{
    if (!pango_layout_is_wrapped(layout_))
        return false;
    int count = 0;
    const PangoLogAttr* characters = pango_layout_get_log_attrs_readonly(layout_, &count);
    const char* position = content_.text.c_str();
    long index = 0;
    for (const GSList* link = pango_layout_get_lines_readonly(layout_)->next; link; link = link->next) {
        const char* start = content_.text.c_str() + static_cast<const PangoLayoutLine*>(link->data)->start_index;
        // Lines start at byte indices, but the attributes are counted in characters. Counting on
        // from the previous start avoids walking the text again for each line.
        index += g_utf8_pointer_to_offset(std::exchange(position, start), start);
        if (!characters[index].is_line_break)
            return true;
    }
    return false;
}

Point SystemText::alignedCorner(Point box) const
{
    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    const double spareHeight = box.y - measure_.size.y;
    const bool oneLine = pango_layout_get_line_count(layout_) == 1;
    // Pango has already shifted the lines within its own width, so that x is taken off. One line
    // that is too high overflows by its alignment, while several start at the top: a text of 30 in
    // a box of 20, with a share of one half, lands at -5 or at 0.
    return {(box.x - measure_.size.x) * share(format_.horizontalAlign) - toRect(logical).x,
            (oneLine ? spareHeight : std::max(spareHeight, 0.0)) * share(format_.verticalAlign)};
}

void SystemText::place(Point box, double scrollY)
{
    const Point corner = alignedCorner(box) - Point{0, scrollY};
    const int lines = pango_layout_get_line_count(layout_);
    if (lines == 1 || measure_.size.y <= box.y + slack)
        return showAt(corner, std::nullopt);
    // At least one line's height stays visible: four lines, 60 high in all, get a window of 15 in
    // a box of 10. The extra width at the sides spares overhanging glyphs.
    const double height = std::max(box.y, measure_.size.y / lines);
    showAt(corner, Rect{0, 0, box.x, height}.inflated(fontSize_, 0));
}

void SystemText::placeScrolled(Point box, Point scroll)
{
    const Point corner = alignedCorner(box) - scroll;
    // TextEditor calls this at every paint, so a text that has not moved keeps its raster. A new
    // box that leaves the corner alone goes unnoticed, which is why TextEditor::setSize() discards
    // the layout.
    if (corner != corner_ || !raster_)
        showAt(corner, Rect{0, 0, box.x, box.y}.inflated(0, fontSize_));
}

void SystemText::showAt(Point corner, const std::optional<Rect>& window)
{
    PangoRectangle ink;
    pango_layout_get_extents(layout_, &ink, nullptr);
    corner_ = corner;
    ink_ = toRect(ink);
    ink_.x += corner.x;
    ink_.y += corner.y;

    const double margin = 1 + (style_.shadow ? style_.shadow->offset.length() + style_.shadow->blur : 0);
    area_ = ink_.empty() ? Rect{} : ink_.inflated(margin, margin);
    if (window) {
        ink_ = ink_.intersected(*window);
        area_ = area_.intersected(*window);
    }
    raster_ = {};
}

void SystemText::paint(Painter& painter)
{
    if (area_.empty() || !painter.canSee(area_))
        return;
    // Limits the longer side to 4096 pixels: an area 8192 units wide gets a scale of 0.5 at most.
    const double scale = std::min(painter.pixelScale(), longestRasterSide / std::max(area_.width, area_.height));
    if (!(scale > 0))
        return;
    // While a text is being zoomed its old raster is stretched; it is redone once the zoom rests or has gone too far.
    constexpr double mostStretch = 1.5;
    const bool resting = std::exchange(lastScale_, scale) == scale;
    // Two paints in a row at the same scale count as rest. From a raster at scale 1, moving on to
    // 1.4 stretches it, while 1.6 redraws it at once; zooming out waits for the rest.
    if (!raster_ || (raster_.scale() != scale && (resting || scale > raster_.scale() * mostStretch)))
        rasterise(scale);

    Rect place{area_.x, area_.y, raster_.width(), raster_.height()};
    if (const Matrix& matrix = painter.matrix(); matrix.isAxisAligned() && matrix.origin.z == 1) {
        // On whole pixels the glyphs stay as sharp as they were drawn.
        const Point pixel = matrix.apply(Point{place.x, place.y});
        // The correction is in pixels and place is in local units: at a scale of 2, a left edge at
        // pixel 10.3 moves by -0.15.
        place.x += (std::round(pixel.x) - pixel.x) / matrix.xAxis.x;
        place.y += (std::round(pixel.y) - pixel.y) / matrix.yAxis.y;
    }
    painter.useTexture(raster_);
    painter.stretch(raster_, {0, 0, raster_.width(), raster_.height()}, place);
}

void SystemText::rasterise(double scale)
{
    const Rect area{area_.x - corner_.x, area_.y - corner_.y, area_.width, area_.height};
    raster_ = Texture::fromBitmap(rasteriseText(layout_, area, scale, format_.color, style_.shadow), {.scale = scale});
}

Rect SystemText::caretAt(std::size_t offset) const
{
    PangoRectangle strong;
    pango_layout_get_cursor_pos(layout_, static_cast<int>(offset), &strong, nullptr);
    const Rect caret = toRect(strong);
    return {caret.x + corner_.x, caret.y + corner_.y, 0, caret.height};
}

std::size_t SystemText::offsetAt(Point point) const
{
    int index = 0;
    int trailing = 0;
    // For a point outside the text Pango gives the nearest position, which the editor's up and
    // down keys count on. On the far half of a character trailing is above 0, and the offset falls
    // behind that character.
    pango_layout_xy_to_index(layout_, toPango(point.x - corner_.x), toPango(point.y - corner_.y), &index, &trailing);
    return index + Utf8::byteOffset(std::string_view(content_.text).substr(index), trailing);
}

std::vector<Rect> SystemText::rangeRects(std::size_t start, std::size_t end) const
{
    std::vector<Rect> rects;
    for (std::size_t offset = start; offset < end; Utf8::next(content_.text, offset)) {
        PangoRectangle position;
        pango_layout_index_to_pos(layout_, static_cast<int>(offset), &position);
        const Rect cell = toRect(position);
        // Pango gives right-to-left characters a negative width, with x at their right edge.
        const Rect rect{corner_.x + std::min(cell.x, cell.right()), corner_.y + cell.y, std::abs(cell.width),
                        cell.height};
        // The slack makes neighbours on one line overlap, and the reduced height keeps touching
        // lines apart.
        if (!rects.empty() && !rects.back().inflated(slack, -slack).intersected(rect).empty())
            rects.back() = rects.back().united(rect);
        else
            rects.push_back(rect);
    }
    return rects;
}

std::size_t SystemText::stepVisually(std::size_t offset, int direction) const
{
    int index = 0;
    int trailing = 0;
    pango_layout_move_cursor_visually(layout_, true, static_cast<int>(offset), 0, direction, &index, &trailing);
    // Pango answers -1 before the start and G_MAXINT past the end, and the caret then stays where
    // it is.
    if (index < 0 || index == G_MAXINT)
        return offset;
    return index + Utf8::byteOffset(std::string_view(content_.text).substr(index), trailing);
}

} // namespace fc::scene
