/*
 * Changes numbers in a font's XML, either throughout the tree or just in the glyphs under "chars".
 * Each public function edits its by-value parameter and returns it, so adjustXML() can move one
 * copy through the others.
 */
#include "minigames/assets/BitmapFontUtils.h"

#include "platform/runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace fc::minigames::BitmapFontUtils {
namespace {

// Scaling touches these attributes alone; others, such as a glyph's id, must keep their value.
constexpr std::string_view measures[] = {"size",  "lineHeight", "scaleW",  "scaleH",  "x",        "y",
                                         "width", "height",     "xoffset", "yoffset", "xadvance", "amount"};

std::span<XmlElement> charsOf(XmlElement& font)
{
    XmlElement* chars = font.child("chars");
    // Without "chars" the span is empty and the callers' loops do nothing. It points into `font`,
    // which must outlive it.
    return chars ? chars->children : std::span<XmlElement>();
}

void add(XmlElement& glyph, std::string_view measure, int amount)
{
    if (glyph.attribute(measure))
        glyph.setAttribute(measure, numberText(glyph.number(measure) + amount));
}

} // namespace

XmlElement scaleFontXML(XmlElement font, double scale)
{
    for (auto& [name, value] : font.attributes)
        if (std::ranges::count(measures, name) > 0)
            value = numberText(std::floor(toInt32(parseInt(value)) * scale));
    for (XmlElement& child : font.children)
        child = scaleFontXML(std::move(child), scale);
    return font;
}

XmlElement adjustXAdvanceFontXML(XmlElement font, int xadvance, bool ignoreWhiteSpaces)
{
    for (XmlElement& glyph : charsOf(font)) {
        const bool blank = glyph.number("id") == ' ' || glyph.number("id") == '\t';
        if (!(blank && ignoreWhiteSpaces))
            add(glyph, "xadvance", xadvance);
    }
    return font;
}

XmlElement adjustYOffsetFontXML(XmlElement font, int yoffset)
{
    for (XmlElement& glyph : charsOf(font))
        add(glyph, "yoffset", yoffset);
    return font;
}

XmlElement adjustXML(XmlElement font, const Adjustments& adjustments)
{
    // Blanks keep their advance here, and spaceWidth then replaces that of the space. With
    // xadvance 2 and spaceWidth 10, a letter's 20 becomes 22 and the space gets 10.
    font = adjustYOffsetFontXML(adjustXAdvanceFontXML(std::move(font), adjustments.xadvance), adjustments.yoffset);
    for (XmlElement& glyph : charsOf(font))
        if (adjustments.spaceWidth != 0 && glyph.number("id") == ' ')
            glyph.setAttribute("xadvance", numberText(adjustments.spaceWidth));
    return font;
}

} // namespace fc::minigames::BitmapFontUtils
