/*
 * Draws a 10 by 10 quad through the filter and compares the colour it leaves on the stage with the
 * one expected. The tests edit the fixture's `filter`, and `dyed` draws with whatever that holds
 * at the time, so edits pile up until a test puts a new filter in its place.
 */
#include "game/view/utils/filters/ChannelColorMatrixFilter.h"

#include "platform/scene/Quad.h"
#include "support/desktop/RenderedStage.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

using enum ChannelColorMatrixFilter::Channel;

struct ChannelColorMatrixFilterTest : testing::Test, test::RenderedStage {
    std::shared_ptr<ChannelColorMatrixFilter> filter = std::make_shared<ChannelColorMatrixFilter>();

    scene::Color dyed(scene::Color color, double alpha = 1)
    {
        root().removeChildren();
        const auto quad = root().add<scene::Quad>(10, 10, color);
        quad->setAlpha(alpha);
        quad->setFilter(filter);
        return test::colorAt(render(), 5, 5);
    }
};

TEST_F(ChannelColorMatrixFilterTest, APixelGoesThroughTheMatrixOfItsDominantChannelAlone)
{
    const std::pair<scene::Color, ChannelColorMatrixFilter::Channel> pixels[] = {
        {0xC04020, MATRIX_RED},  {0x20C040, MATRIX_GREEN}, {0x4020C0, MATRIX_BLUE}, {0xC0C020, MATRIX_GREY},
        {0x808080, MATRIX_GREY}, {0xFFFFFF, MATRIX_GREY},  {0x000000, MATRIX_GREY}};
    for (const auto edited : {MATRIX_RED, MATRIX_GREEN, MATRIX_BLUE, MATRIX_GREY}) {
        // A fresh filter keeps the inversion of the channel before from acting as well.
        filter = std::make_shared<ChannelColorMatrixFilter>();
        filter->invert(edited);
        // With red edited, 0xC04020 becomes 0x3FBFDF and the other six stay. 0xC0C020 counts as
        // grey because its two highest channels are equal.
        for (const auto& [color, channel] : pixels)
            EXPECT_EQ(dyed(color), channel == edited ? 0xFFFFFF - color : color) << std::hex << color;
    }
}

TEST_F(ChannelColorMatrixFilterTest, EditsApplyInTheOrderOfTheCalls)
{
    // Red goes to white and is then inverted to black, while blue is inverted first and ends
    // white. Applied in a fixed order, the two would come out alike.
    filter->brightness(MATRIX_RED, 1).invert(MATRIX_RED).invert(MATRIX_BLUE).brightness(MATRIX_BLUE, 1);
    filter->hue(MATRIX_GREEN, 0).contrast(MATRIX_GREEN, 0).saturation(MATRIX_GREEN, 0).tint(MATRIX_GREY, 0xFF0000);
    EXPECT_EQ(dyed(0xC04020), 0x000000U);
    EXPECT_EQ(dyed(0x4020C0), 0xFFFFFFU);
    EXPECT_EQ(dyed(0x20C040), 0x20C040U);
    EXPECT_EQ(dyed(0xFFFFFF), 0xFF0000U);
    EXPECT_EQ(dyed(0x4020C0, 0.0001), 0x000000U) << "what is transparent stays so";
}

} // namespace
} // namespace fc::game
