#pragma once

#include "platform/scene/texture/Texture.h"

#include <string_view>
#include <unordered_map>

namespace fc::inline runtime {
struct XmlElement;
}

namespace fc::scene {

/// Glyphs in one texture, plain or as a distance field. docs/asset-formats.md describes the file.
class BitmapFont {
public:
    struct Glyph {
        Texture texture;
        Point offset;
        double advance = 0;
    };

    /// Throws DecodeError for a description without a size or a line height.
    BitmapFont(Texture texture, const XmlElement& description);

    /// Null for a character that the font lacks.
    const Glyph* glyph(char32_t character) const;
    /// Whether the font can show the whole text. Blanks and line breaks need no glyph.
    bool hasChars(std::string_view text) const;
    double kerning(char32_t first, char32_t second) const;

    const Texture& texture() const { return texture_; }
    double size() const { return size_; }
    double lineHeight() const { return lineHeight_; }
    /// The margin around each glyph's ink.
    double padding() const { return padding_; }
    /// The distance over which the field goes from 0 to 1, or 0 for a plain font.
    double distanceRange() const { return distanceRange_; }

private:
    Texture texture_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, double> kernings_;
    double size_ = 0;
    double lineHeight_ = 0;
    double padding_ = 0;
    double distanceRange_ = 0;
};

} // namespace fc::scene
