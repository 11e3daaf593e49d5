/*
 * Lays out and paints a text with a bitmap font in three steps that must run in order: breakLines
 * splits and measures the text at a font size, place puts the glyphs of the lines into a box, and
 * paint draws them. Each step works on what the one before stored, so a new box needs no new
 * breaking. The lines are views into text_, and the placed glyphs point into the font, which font_
 * keeps alive.
 */
#include "platform/scene/text/BitmapText.h"

#include "platform/runtime/Utf8.h"
#include "platform/scene/render/Painter.h"

namespace fc::scene {
namespace {

constexpr std::u32string_view blanks = U" \t\r";

bool isBlank(char32_t character)
{
    return blanks.find(character) != blanks.npos;
}

} // namespace

BitmapText::BitmapText(std::shared_ptr<const BitmapFont> font, std::string_view text, TextFormat format,
                       TextStyle style)
    : font_(std::move(font)), text_(Utf8::decode(text)), format_(std::move(format)), style_(style)
{}

double BitmapText::gapBefore(std::u32string_view line, std::size_t index) const
{
    if (index == 0)
        return 0;
    return format_.letterSpacing + (format_.kerning ? font_->kerning(line[index - 1], line[index]) * scale() : 0);
}

double BitmapText::advanceOf(char32_t character) const
{
    const auto* glyph = font_->glyph(character);
    return glyph ? glyph->advance * scale() : 0;
}

void BitmapText::breakLines(double fontSize, std::optional<double> width)
{
    fontSize_ = fontSize;
    measure_ = {};
    lines_.clear();
    // The bound includes the end of the text, so an empty text makes one line and a closing line
    // break adds an empty one.
    for (std::size_t start = 0; start <= text_.size();) {
        const std::size_t end = std::min(text_.find('\n', start), text_.size());
        breakParagraph(std::u32string_view(text_).substr(start, end - start), width);
        start = end + 1;
    }
    // Leading counts only between lines: three lines with a step of 24 and a leading of 4 are 68
    // high.
    measure_.size.y = static_cast<double>(lines_.size()) * lineStep() - format_.leading;
}

void BitmapText::breakParagraph(std::u32string_view paragraph, std::optional<double> width)
{
    do {
        const std::size_t length = width ? fittingLength(paragraph, *width) : paragraph.size();
        addLine(paragraph.substr(0, length));
        // Blanks at the break are swallowed, so the next line starts with a word. fittingLength
        // gives at least 1 for a text that is not empty, so the loop ends.
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(blanks, length), paragraph.size()));
    } while (!paragraph.empty());
}

std::size_t BitmapText::fittingLength(std::u32string_view text, double width)
{
    double pen = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        pen += gapBefore(text, i) + advanceOf(text[i]);
        if (isBlank(text[i])) {
            // Blanks may hang over the width, as only other characters are tested against it. With
            // characters 10 wide and a width of 45, "ab cde" passes the width at d, where the pen
            // is at 50, and the line ends before the blank at index 2.
            lastBreak = i;
        } else if (i > 0 && pen > width + slack) {
            measure_.brokeWord |= lastBreak == 0;
            return lastBreak > 0 ? lastBreak : i;
        }
    }
    return text.size();
}

void BitmapText::addLine(std::u32string_view characters)
{
    // Blanks at the end do not count towards the width. For a line of nothing else, npos + 1 wraps
    // to 0 and leaves it empty.
    characters = characters.substr(0, characters.find_last_not_of(blanks) + 1);
    double width = 0;
    for (std::size_t i = 0; i < characters.size(); ++i)
        width += gapBefore(characters, i) + advanceOf(characters[i]);
    lines_.push_back({characters, width});
    measure_.size.x = std::max(measure_.size.x, width);
}

void BitmapText::place(Point box, double)
{
    const auto heightOf = [this](std::size_t count) {
        return static_cast<double>(count) * lineStep() - format_.leading;
    };
    std::size_t shown = lines_.size();
    // Lines that do not fit are dropped from the bottom, but the first stays. With a step of 24, a
    // leading of 4 and a box 50 high, two of three lines remain, 44 high.
    while (shown > 1 && heightOf(shown) > box.y + slack)
        --shown;

    glyphs_.clear();
    ink_ = {};
    double top = (box.y - heightOf(shown)) * share(format_.verticalAlign);
    for (const Line& line : std::span(lines_).first(shown)) {
        placeLine(line, {(box.x - line.width) * share(format_.horizontalAlign), top});
        top += lineStep();
    }
}

void BitmapText::placeLine(const Line& line, Point pen)
{
    const double padding = font_->padding() * scale();
    for (std::size_t i = 0; i < line.characters.size(); ++i) {
        pen.x += gapBefore(line.characters, i);
        if (const auto* glyph = font_->glyph(line.characters[i]); glyph && glyph->texture.width() > 0) {
            const Point corner = pen + glyph->offset * scale();
            const Rect place{corner.x, corner.y, glyph->texture.width() * scale(), glyph->texture.height() * scale()};
            const Rect ink = place.inflated(-padding, -padding);
            // This must come before push_back, since an empty glyphs_ marks the first glyph, whose
            // ink is taken alone.
            ink_ = glyphs_.empty() ? ink : ink_.united(ink);
            glyphs_.push_back({glyph, place});
        }
        pen.x += advanceOf(line.characters[i]);
    }
}

void BitmapText::paint(Painter& painter)
{
    // The margin of one font size leaves room for a shadow that reaches beyond the ink.
    if (!font_->texture() || !painter.canSee(ink_.inflated(fontSize_, fontSize_)))
        return;
    if (const auto& shadow = style_.shadow)
        paintGlyphs(painter, shadow->offset, Rgba::of(shadow->color, shadow->alpha), shadow->blur);
    paintGlyphs(painter, {}, Rgba::of(format_.color), 0);
}

void BitmapText::paintGlyphs(Painter& painter, Point offset, Rgba color, double blur) const
{
    // A glyph's margin is mostly empty, and software GL pays for every pixel.
    double trim = 0;
    if (font_->distanceRange() > 0) {
        // The edge fades over one pixel, or over the blur.
        const double fade = std::max(1 / painter.pixelScale(), 2 * blur) / scale();
        painter.useDistanceField(font_->texture(), std::max(font_->distanceRange() / fade, 1.0));
        // At a scale of 0.5, with a fade of 0.5 on the stage and a padding of 6, the fade is 1 in
        // the font's units and the trim 4.5. A wide blur brings the trim down to 0.
        trim = std::max(font_->padding() - fade / 2 - 1, 0.0);
    } else {
        painter.useTexture(font_->texture(), Smoothing::trilinear);
    }

    painter.within(Transform::placing(offset), color, [&] {
        for (const auto& [glyph, place] : glyphs_) {
            const Rect whole{0, 0, glyph->texture.width(), glyph->texture.height()};
            painter.stretch(glyph->texture, whole.inflated(-trim, -trim),
                            place.inflated(-trim * scale(), -trim * scale()));
        }
    });
}

} // namespace fc::scene
