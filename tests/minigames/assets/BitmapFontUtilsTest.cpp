/*
 * Checks how a bitmap font's XML description is scaled and adjusted, by comparing whole documents
 * so that attributes which must stay unchanged are covered too.
 */
#include "minigames/assets/BitmapFontUtils.h"

#include <gtest/gtest.h>

namespace fc::minigames {
namespace {

TEST(BitmapFontUtilsTest, ScalingRoundsTheMeasuresDownAndLeavesTheRest)
{
    const auto font =
        Xml::parse(R"(<font size="40" base="30"><chars><char id="65" width="25" xoffset="-3"/></chars></font>)");
    // Rounding goes down, not toward zero: 25 * 0.5 = 12.5 becomes 12, and -3 * 0.5 = -1.5 becomes
    // -2.
    EXPECT_EQ(BitmapFontUtils::scaleFontXML(font, 0.5),
              Xml::parse(R"(<font size="20" base="30"><chars><char id="65" width="12" xoffset="-2"/></chars></font>)"));
}

TEST(BitmapFontUtilsTest, BlanksHaveAWidthOfTheirOwn)
{
    const auto font = Xml::parse(R"(<font><chars><char id="65" xadvance="10" yoffset="1"/>
        <char id="9" xadvance="10"/><char id="32" xadvance="10"/></chars></font>)");
    // The letter gets the offsets, 10 + 2 = 12 and 1 - 3 = -2. The space takes the given width of
    // 7 instead, and the tab keeps its 10.
    EXPECT_EQ(BitmapFontUtils::adjustXML(font, {.xadvance = 2, .yoffset = -3, .spaceWidth = 7}),
              Xml::parse(R"(<font><chars><char id="65" xadvance="12" yoffset="-2"/>
        <char id="9" xadvance="10"/><char id="32" xadvance="7"/></chars></font>)"));
}

} // namespace
} // namespace fc::minigames
