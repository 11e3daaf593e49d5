/*
 * Draws shapes through chained calls and checks the size, bounds and pixels of the result. Calls
 * such as shadow, mask and erase act on layers, while size and crop decide which part of the
 * picture the bitmap shows. Sizes are checked in whole pixels, bounds in exact coordinates, and
 * single pixels show what was covered.
 */
#include "ui/graphics/TextureGraphics.h"
#include "platform/runtime/Bitmap.h"

#include <gtest/gtest.h>

namespace fc::ui {

namespace {

int alphaAt(const Bitmap& bitmap, int x, int y)
{
    // The four bytes of a pixel are red, green, blue and alpha.
    return bitmap.pixel(x, y)[3];
}

TEST(TextureGraphicsTest, TheOutputIsTrimmedUnlessSizedOrCropped)
{
    // Trimming goes outwards to whole pixels: the hexagon of radius 9.5 reaches 9.5 sideways and
    // about 8.23 up and down, giving 20 by 18. The line's 10 px gain half the thickness at both
    // ends, 14. A side of 0 in size() is measured, and a crop wins over a size.
    const std::pair<Bitmap, Point> cases[] = {
        {TextureGraphics().toBitmapData(), {1, 1}},
        {TextureGraphics().fill().circle(10, 0, 0).toBitmapData(), {20, 20}},
        {TextureGraphics().fill().arrow(100, 30, 30, 60).toBitmapData(), {100, 60}},
        {TextureGraphics().fill().polygon(6, 9.5).toBitmapData(), {20, 18}},
        {TextureGraphics().fill().arc(20).toBitmapData(), {40, 40}},
        {TextureGraphics().lineStyle({.thickness = 4}).line(10, 0).toBitmapData(), {14, 4}},
        {TextureGraphics().fill().circle(99).size(80, 0).toBitmapData(), {80, 198}},
        // A measured side leaves the shadow out.
        {TextureGraphics().fill().circle(99).shadow().size(0, 80).toBitmapData(), {198, 80}},
        {TextureGraphics().fill().circle(5).crop(106, 75, -53, -75).toBitmapData(), {106, 75}},
        {TextureGraphics().fill().circle(5).crop(106, 75, -53, -75).size(50, 50).toBitmapData(), {106, 75}},
    };
    for (const auto& [bitmap, size] : cases) {
        EXPECT_EQ(bitmap.width, size.x);
        EXPECT_EQ(bitmap.height, size.y);
    }
}

TEST(TextureGraphicsTest, TheBoundsAreThoseOfTheLayersWithWhatTheirFiltersReach)
{
    const auto hexagon = TextureGraphics().fill().polygon(6, 10).getBounds();
    EXPECT_DOUBLE_EQ(hexagon.x, -10);
    EXPECT_DOUBLE_EQ(hexagon.right(), 10);
    // A hexagon with corners at left and right is lower than it is wide, and here nothing is
    // rounded.
    EXPECT_NEAR(hexagon.height, 10 * std::sqrt(3.0), 1e-9);

    const std::pair<Rect, Rect> cases[] = {
        {TextureGraphics().getBounds(), {}},
        {TextureGraphics().fill().circle(10, 0, 0).getBounds(), {-10, -10, 20, 20}},
        {TextureGraphics().fill().arrow(100, 30, 30, 60).getBounds(), {0, -30, 100, 60}},
        // A mask is not drawn, and a shadow reaches past the shape by its distance and half its blur.
        {TextureGraphics().fill().rect(10, 10).mask().fill().rect(50, 50).getBounds(), {0, 0, 10, 10}},
        {TextureGraphics().fill().rect(10, 10).shadow(4, 0).getBounds(), {0, -2, 16, 14}},
        {TextureGraphics().fill().rect(10, 10).layer().fill().rect(5, 5, 20, 20).getBounds(), {0, 0, 25, 25}},
    };
    for (const auto& [bounds, expected] : cases)
        EXPECT_EQ(bounds, expected);
}

TEST(TextureGraphicsTest, ASizeOrACropChoosesWhatPartOfThePictureShows)
{
    const Bitmap centred = TextureGraphics().fill().circle(10, 0, 0).toBitmapData();
    EXPECT_EQ(alphaAt(centred, 10, 10), 255);
    EXPECT_EQ(alphaAt(centred, 0, 0), 0);

    const Bitmap sized = TextureGraphics().fill().circle(60).size(80, 80).toBitmapData();
    // The circle spans 120 px, and a size of 80 cuts it from the origin. Scaled down to fit, it
    // would leave this corner transparent.
    EXPECT_EQ(alphaAt(sized, 79, 79), 255);

    const Bitmap cropped = TextureGraphics().fill().circle(75, 0, 0).crop(106, 75, -53, -75).toBitmapData();
    // The crop starts at (-53, -75), so this pixel lies at (0, -1), next to the centre. The corner
    // is about 92 away from it, beyond the radius of 75.
    EXPECT_EQ(alphaAt(cropped, 53, 74), 255);
    EXPECT_EQ(alphaAt(cropped, 0, 0), 0);
}

TEST(TextureGraphicsTest, LinesReadPairsFlatNumbersAndPointsAlike)
{
    // The picture is a temporary that the drawing function returns by reference. It lives until
    // the whole expression ends, and the pixels are returned by value.
    const auto triangle = [](auto&& draw) { return draw(TextureGraphics().fill().move(0, 0)).toBitmapData().pixels; };
    const auto fromPairs = triangle([](TextureGraphics & g) -> auto& { return g.lines({{20, 0}, {10, 12}}); });
    EXPECT_EQ(fromPairs.size(), 20u * 12 * 4);
    // The trailing 99 has no partner and is ignored.
    EXPECT_EQ(fromPairs, triangle([](TextureGraphics & g) -> auto& { return g.lines({20, 0, 10, 12, 99}); }));
    EXPECT_EQ(fromPairs, triangle([](TextureGraphics & g) -> auto& {
                  return g.lines({Point{.x = 20, .y = 0}, Point{.x = 10, .y = 12}});
              }));
}

TEST(TextureGraphicsTest, OverlapErasingAndMaskingAllMakeARing)
{
    for (const Bitmap& ring : {
             TextureGraphics().fill(0xFF8000).circle(36).circle(26, 36, 36).toBitmapData(),
             TextureGraphics().fill(0xFF8000).circle(36).layer().erase().fill().circle(26, 36, 36).toBitmapData(),
             TextureGraphics().fill(0xFF8000).rect(72, 72).mask().fill().circle(36).circle(26, 36, 36).toBitmapData(),
         }) {
        // Two neighbouring pixel addresses serve as begin and end, which gives the four bytes of
        // one pixel. It lies 31 from the centre, between the radii 26 and 36.
        EXPECT_EQ(std::vector<int>(ring.pixel(5, 36), ring.pixel(6, 36)), (std::vector{255, 128, 0, 255}));
        EXPECT_EQ(alphaAt(ring, 36, 36), 0);
        EXPECT_EQ(alphaAt(ring, 2, 2), 0);
    }
}

TEST(TextureGraphicsTest, AShadowWidensThePictureAndLiesBehindIt)
{
    const Bitmap bitmap = TextureGraphics().fill().rect(20, 20).shadow(10, 0, scene::black, 0.5, 4).toBitmapData();
    // The 20 px of the shape, the distance of 10 and half the blur of 4 make 32.
    EXPECT_EQ(bitmap.width, 32);
    EXPECT_EQ(bitmap.pixel(15, 12)[0], 255);
    EXPECT_EQ(bitmap.pixel(25, 12)[0], 0);
    // Past the shape's edge at 20 only the shadow shows, at half of 255. At 30 its own edge fades,
    // so the alpha drops to 48.
    EXPECT_NEAR(alphaAt(bitmap, 25, 12), 128, 1);
    EXPECT_NEAR(alphaAt(bitmap, 30, 12), 48, 1);
}

} // namespace

} // namespace fc::ui
