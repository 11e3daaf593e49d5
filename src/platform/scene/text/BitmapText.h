#pragma once

#include "platform/scene/text/BitmapFont.h"
#include "platform/scene/text/TextLayout.h"

#include <vector>

namespace fc::scene {

/// A text made of the glyphs of a bitmap font. Characters that the font lacks are left out.
class BitmapText final : public TextLayout {
public:
    BitmapText(std::shared_ptr<const BitmapFont> font, std::string_view text, TextFormat format, TextStyle style);

    void breakLines(double fontSize, std::optional<double> width) override;
    void place(Point box, double scrollY) override;
    void paint(Painter& painter) override;

private:
    struct Line {
        std::u32string_view characters;
        double width;
    };
    struct PlacedGlyph {
        const BitmapFont::Glyph* glyph;
        Rect place;
    };

    double scale() const { return fontSize_ / font_->size(); }
    double lineStep() const { return font_->lineHeight() * scale() + format_.leading; }
    /// What kerning and letter spacing add before a character of a line, and how far the character itself advances.
    double gapBefore(std::u32string_view line, std::size_t index) const;
    double advanceOf(char32_t character) const;

    void breakParagraph(std::u32string_view paragraph, std::optional<double> width);
    /// How many characters go on the first line.
    std::size_t fittingLength(std::u32string_view text, double width);
    void addLine(std::u32string_view characters);
    void placeLine(const Line& line, Point pen);
    void paintGlyphs(Painter& painter, Point offset, Rgba color, double blur) const;

    std::shared_ptr<const BitmapFont> font_;
    std::u32string text_;
    TextFormat format_;
    TextStyle style_;
    std::vector<Line> lines_;
    std::vector<PlacedGlyph> glyphs_;
};

} // namespace fc::scene
