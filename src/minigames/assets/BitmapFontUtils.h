#pragma once

#include "platform/runtime/Xml.h"

/// Rewrites the descriptions of bitmap fonts. Each function gives a changed copy.
namespace fc::minigames::BitmapFontUtils {

/// 0 leaves a measure as it is.
struct Adjustments {
    int xadvance = 0;
    int yoffset = 0;
    int spaceWidth = 0;
};

/// Scales the sizes and positions, rounding down.
XmlElement scaleFontXML(XmlElement font, double scale);
XmlElement adjustXAdvanceFontXML(XmlElement font, int xadvance, bool ignoreWhiteSpaces = true);
XmlElement adjustYOffsetFontXML(XmlElement font, int yoffset);
XmlElement adjustXML(XmlElement font, const Adjustments& adjustments);

} // namespace fc::minigames::BitmapFontUtils
