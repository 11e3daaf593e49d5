/*
 * Turns an XML font description and its texture into lookup tables of glyphs and kernings, with
 * the lengths divided by the texture's scale. The tables are filled in the constructor alone, so a
 * pointer from glyph holds for as long as the font does.
 */
#include "platform/scene/text/BitmapFont.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Utf8.h"
#include "platform/runtime/Xml.h"

namespace fc::scene {
namespace {

// Packs an ordered pair into one key, with the first character in the upper 32 bits. The cast has
// to come before the shift, which would otherwise be as wide as the type itself.
std::uint64_t pairKey(char32_t first, char32_t second)
{
    return static_cast<std::uint64_t>(first) << 32 | second;
}

} // namespace

BitmapFont::BitmapFont(Texture texture, const XmlElement& description) : texture_(std::move(texture))
{
    const XmlElement missing;
    const auto section = [&](std::string_view name) -> const XmlElement& {
        const XmlElement* found = description.child(name);
        return found ? *found : missing;
    };
    // At a texture scale of 2, a length of 64 in the description becomes 32.
    const auto points = [this](const XmlElement& element, std::string_view key) {
        return element.number(key) / texture_.scale();
    };

    // The sign is dropped, so -32 and 32 mean the same size.
    size_ = std::abs(points(section("info"), "size"));
    padding_ = points(section("info"), "padding");
    lineHeight_ = points(section("common"), "lineHeight");
    distanceRange_ = points(section("distanceField"), "distanceRange");
    if (size_ <= 0 || lineHeight_ <= 0)
        throw DecodeError("The font has no size");

    for (const auto& entry : section("chars").children) {
        const Rect region{points(entry, "x"), points(entry, "y"), points(entry, "width"), points(entry, "height")};
        glyphs_[toUint32(entry.number("id"))] = {texture_.subTexture(region),
                                                 {points(entry, "xoffset"), points(entry, "yoffset")},
                                                 points(entry, "xadvance")};
    }
    for (const auto& entry : section("kernings").children)
        kernings_[pairKey(toUint32(entry.number("first")), toUint32(entry.number("second")))] = points(entry, "amount");
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const
{
    auto found = glyphs_.find(character);
    // White space without a glyph of its own borrows that of the space, if the font has one.
    if (found == glyphs_.end() && Utf8::isSpace(character))
        found = glyphs_.find(' ');
    return found == glyphs_.end() ? nullptr : &found->second;
}

bool BitmapFont::hasChars(std::string_view text) const
{
    for (std::size_t offset = 0; offset < text.size();)
        if (const char32_t character = Utf8::next(text, offset); !glyph(character) && !Utf8::isSpace(character))
            return false;
    return true;
}

double BitmapFont::kerning(char32_t first, char32_t second) const
{
    const auto found = kernings_.find(pairKey(first, second));
    return found == kernings_.end() ? 0 : found->second;
}

} // namespace fc::scene
