#include "ui/graphics/TextureGraphics.h"
#include "platform/runtime/Bitmap.h"

#include <gtest/gtest.h>

namespace fc::ui {

namespace {

int alphaAt(const Bitmap& bitmap, int x, int y)
{
    return bitmap.pixel(x, y)[3];
}

TEST(TextureGraphicsTest, TheOutputIsTrimmedUnlessSizedOrCropped)
{
    const std::pair<Bitmap, Point> cases[] = {
        {TextureGraphics().toBitmapData(), {1, 1}},
        {TextureGraphics().fill().circle(10, 0, 0).toBitmapData(), {20, 20}},
        {TextureGraphics().fill().arrow(100, 30, 30, 60).toBitmapData(), {100, 60}},
        {TextureGraphics().fill().polygon(6, 9.5).toBitmapData(), {20, 18}},
        {TextureGraphics().fill().arc(20).toBitmapData(), {40, 40}},
        {TextureGraphics().lineStyle({.thickness = 4}).line(10, 0).toBitmapData(), {14, 4}},
        {TextureGraphics().fill().circle(99).size(80, 0).toBitmapData(), {80, 198}},
        {TextureGraphics().fill().circle(5).crop(106, 75, -53, -75).toBitmapData(), {106, 75}},
    };
    for (const auto& [bitmap, size] : cases) {
        EXPECT_EQ(bitmap.width, size.x);
        EXPECT_EQ(bitmap.height, size.y);
    }
}

TEST(TextureGraphicsTest, OverlapErasingAndMaskingAllMakeARing)
{
    for (const Bitmap& ring : {
             TextureGraphics().fill(0xFF8000).circle(36).circle(26, 36, 36).toBitmapData(),
             TextureGraphics().fill(0xFF8000).circle(36).layer().erase().fill().circle(26, 36, 36).toBitmapData(),
             TextureGraphics().fill(0xFF8000).rect(72, 72).mask().fill().circle(36).circle(26, 36, 36).toBitmapData(),
         }) {
        EXPECT_EQ(std::vector<int>(ring.pixel(5, 36), ring.pixel(6, 36)), (std::vector{255, 128, 0, 255}));
        EXPECT_EQ(alphaAt(ring, 36, 36), 0);
        EXPECT_EQ(alphaAt(ring, 2, 2), 0);
    }
}

TEST(TextureGraphicsTest, AShadowWidensThePictureAndLiesBehindIt)
{
    const Bitmap bitmap = TextureGraphics().fill().rect(20, 20).shadow(10, 0, scene::black, 0.5, 4).toBitmapData();
    EXPECT_EQ(bitmap.width, 32);
    EXPECT_EQ(bitmap.pixel(15, 12)[0], 255);
    EXPECT_EQ(bitmap.pixel(25, 12)[0], 0);
    EXPECT_NEAR(alphaAt(bitmap, 25, 12), 128, 1);
    EXPECT_NEAR(alphaAt(bitmap, 30, 12), 48, 1);
}

} // namespace

} // namespace fc::ui
