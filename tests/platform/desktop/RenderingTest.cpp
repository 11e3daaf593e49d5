/*
 * Draws small scenes on a 200 by 200 stage and compares single pixels of the picture with the
 * colours expected there. A test adds objects under the root, and expectPixels then renders the
 * stage anew, so a test can change its scene and check again. Textures are painted from a function
 * of the pixel's place, so that a colour tells which part of the texture it came from. Samples
 * often lie just on either side of an edge, which pins the geometry to a pixel or a few.
 */
#include "platform/runtime/Xml.h"
#include "platform/scene/Image.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/PerspectiveContainer.h"
#include "platform/scene/render/ColorMatrixFilter.h"
#include "platform/scene/text/BitmapFont.h"
#include "platform/scene/text/Fonts.h"
#include "platform/scene/text/TextField.h"
#include "platform/scene/texture/RenderTexture.h"
#include "support/desktop/RenderedStage.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <numbers>

namespace fc::scene {
namespace {

constexpr Color red = 0xFF0000;
constexpr Color green = 0x00FF00;
constexpr Color blue = 0x0000FF;

Texture paintTexture(int width, int height, const std::function<Rgba(int x, int y)>& colorOf)
{
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba color = colorOf(x, y);
            const float channels[] = {color.red, color.green, color.blue, 1};
            for (int i = 0; i < 4; ++i)
                bitmap.pixel(x, y)[i] = static_cast<std::uint8_t>(std::lround(channels[i] * color.alpha * 255));
        }
    }
    return Texture::fromBitmap(std::move(bitmap));
}

struct Sample {
    int x;
    int y;
    Color color;
};

struct RenderingTest : testing::Test, test::RenderedStage {
    RenderingTest() : RenderedStage(200, 200) {}

    // The place is in the coordinates of the parent, or of the root when no parent is given.
    std::shared_ptr<Image> addImage(const Texture& texture, const Rect& place, DisplayContainer* parent = nullptr)
    {
        auto image = (parent ? *parent : root()).add<Image>(texture);
        // Smoothing would blend neighbouring texels of a stretched texture, and samples next to a
        // colour boundary would miss their colour.
        image->setSmoothing(Smoothing::none);
        image->setPosition(place.x, place.y);
        image->setWidth(place.width);
        image->setHeight(place.height);
        return image;
    }

    void expectPixels(std::initializer_list<Sample> samples)
    {
        const Bitmap picture = render();
        for (const auto& [x, y, expected] : samples) {
            const Color found = test::colorAt(picture, x, y);
            // Each channel may be off by 2 of 255, which leaves room for rounding in blending: a
            // wanted 0x26 passes from 0x24 to 0x28. The shifts 0, 8 and 16 pick blue, green and
            // red. The casts to int let the difference go below zero before abs.
            const auto near = [&, wanted = expected](int shift) {
                return std::abs(int(found >> shift & 0xFF) - int(wanted >> shift & 0xFF)) <= 2;
            };
            EXPECT_TRUE(near(0) && near(8) && near(16))
                << fmt::format("({}, {}) is {:06X}, not {:06X}", x, y, found, expected);
        }
    }

    /// The pixels that are not black.
    Rect litArea()
    {
        // Each lit pixel counts as a square of side 1, so the right and bottom edges lie one past
        // the last lit pixel. The area starts as none, not as a rectangle at the origin, so the
        // first lit pixel alone sets it.
        const Bitmap picture = render();
        std::optional<Rect> area;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (const Rect pixel{double(x), double(y), 1, 1}; test::colorAt(picture, x, y) != black)
                    area = area ? area->united(pixel) : pixel;
        return area.value_or(Rect{});
    }
};

TEST_F(RenderingTest, NineSliceKeepsItsCornersAndShrinksThemWhenItMust)
{
    const Texture frame = paintTexture(30, 30, [](int x, int y) {
        // Counts in how many directions the pixel lies in an outer band of 10: two make a red
        // corner, one a green side, none the blue middle.
        const int edges = (x < 10 || x >= 20) + (y < 10 || y >= 20);
        return Rgba::of(edges == 2 ? red : edges == 1 ? green : blue);
    });
    addImage(frame, {0, 0, 100, 60})->setScale9Grid(Rect{10, 10, 10, 10});
    // Two corners of 10 do not fit in a width of 10, so each is squeezed to 5 and no middle column
    // is left. That is why x = 5 is already the right-hand corner, and why halfway down it is
    // green, not blue.
    addImage(frame, {0, 100, 10, 60})->setScale9Grid(Rect{10, 10, 10, 10});
    expectPixels({{9, 9, red}, {10, 9, green}, {10, 10, blue}, {89, 49, blue}, {90, 50, red}, {100, 50, black}});
    expectPixels({{4, 105, red}, {5, 105, red}, {5, 130, green}, {10, 130, black}});
}

TEST_F(RenderingTest, AnAtlasRegionTilesWithAPartialLastTileAndKeepsItsTrimmedMargins)
{
    // Columns run blue, red, green, blue in bands of 10. The regions cut out below hold no blue,
    // so blue in the picture would mean that a neighbour in the atlas had been read.
    const Texture atlas = paintTexture(40, 20, [](int x, int) {
        return Rgba::of(x < 10 || x >= 30 ? blue : x < 20 ? red : green);
    });
    // Tiles of 20 start at x = 0, 20 and 40, and the last is cut to 12: red from 40 to 49, green
    // at 50 and 51. The second row is cut to half its height.
    addImage(atlas.subTexture({10, 0, 20, 20}), {0, 0, 52, 30})->setTileGrid(Rect{});
    addImage(atlas.subTexture({10, 0, 10, 10}, Rect{-5, -5, 20, 20}), {0, 100, 40, 40});
    expectPixels(
        {{9, 5, red}, {10, 5, green}, {20, 25, red}, {49, 29, red}, {51, 29, green}, {52, 5, black}, {5, 30, black}});
    // The region of 10 sits in a frame of 20 with a margin of 5 on each side. Drawn at 40
    // everything doubles, so red covers 10 to 30 across and 110 to 130 down.
    expectPixels({{9, 120, black}, {10, 110, red}, {29, 129, red}, {30, 120, black}});
}

TEST_F(RenderingTest, MasksNestWhateverTheirShape)
{
    const auto clipped = root().add<DisplayContainer>();
    clipped->setMask(std::make_shared<Quad>(200, 120));

    // Turned by an eighth about its centre, the square reaches 50 * √2, about 70.7, from (100,
    // 100) along each axis. (50, 50) is 50 + 50 = 100 away by that measure, so it is outside.
    const auto diamond = std::make_shared<Quad>(100, 100);
    diamond->alignPivot();
    diamond->setPosition(100, 100);
    diamond->setRotation(std::numbers::pi / 4);
    const auto inDiamond = clipped->add<DisplayContainer>();
    inDiamond->setMask(diamond);

    const auto triangle = std::make_shared<Mesh>();
    triangle->vertices = {{{0, 0}}, {{200, 0}}, {{0, 200}}};
    triangle->addTriangle(0, 1, 2);
    inDiamond->add<Quad>(200, 200, green);
    inDiamond->add<Quad>(200, 200, red)->setMask(triangle);
    // Lies outside the masked branch and is drawn after it, so it would vanish if a mask stayed in
    // force.
    root().add<Quad>(10, 10, blue);

    // The triangle holds points with x + y below 200: (80, 80) is red, while (120, 110) shows the
    // green beneath. (100, 125) is inside the diamond but below the outer mask, which ends at 120.
    expectPixels({{80, 80, red}, {120, 110, green}, {50, 50, black}, {100, 125, black}, {5, 5, blue}});
}

TEST_F(RenderingTest, TiltedTexturesArePerspectiveCorrectAndClippedAtTheEye)
{
    const Texture halves = paintTexture(2, 2, [](int, int y) { return Rgba::of(y == 0 ? red : green); });
    const auto plane = root().add<PerspectiveContainer>();
    plane->setPosition(100, 100);
    plane->setRotationX(-1);
    const auto image = addImage(halves, {-80, -150, 160, 300}, plane.get());

    // Linear texturing would put the boundary halfway between the edges, far below the pivot.
    const int farEdge = static_cast<int>(image->localToGlobal({1, 0}).y);
    // The texture's colour boundary lies on the pivot, which the tilt leaves at y = 100, so the
    // colours must change there.
    expectPixels({{100, 98, red}, {100, 102, green}, {100, farEdge + 2, red}, {100, farEdge - 2, black}});

    // The plane now starts at the pivot and runs so far towards the viewer that its near end
    // passes the eye. Without clipping, that end would be projected upside down; nothing may
    // appear above the pivot.
    image->setHeight(4000);
    image->setY(0);
    expectPixels({{100, 190, red}, {100, 50, black}});
}

TEST_F(RenderingTest, ColourFiltersApplyInsideOutAndLeaveNeighboursAlone)
{
    // The swizzle moves red to green, green to blue and blue to red. The plain red square thus
    // turns green; the yellow one is first inverted to blue by its own filter, then turned red by
    // the outer one. Constants of 1 leave the result as it is.
    const auto swapped = std::make_shared<ShaderFilter>("vec4 recolor(vec4 c) { return c.brga * constants[0]; }", 1);
    swapped->constants = {1, 1, 1, 1};
    const auto outer = root().add<DisplayContainer>();
    outer->setFilter(swapped);
    outer->add<Quad>(10, 10, red);
    const auto inverted = outer->add<Quad>(10, 10, 0xFFFF00);
    inverted->setX(20);
    inverted->setFilter(std::make_shared<ColorMatrixFilter>(ColorMatrix().invert()));

    const auto grey = root().add<Quad>(10, 10, red);
    grey->setX(40);
    // Red without saturation is a grey of about 0.3, or 76 of 255. Half of that over black is 38,
    // which is the 0x26 expected below.
    grey->setAlpha(0.5);
    grey->setFilter(std::make_shared<ColorMatrixFilter>(ColorMatrix().adjustSaturation(-1)));
    root().add<Quad>(10, 10, red)->setX(60);

    expectPixels({{5, 5, green}, {25, 5, red}, {45, 5, 0x262626}, {65, 5, red}});
}

TEST_F(RenderingTest, GlowAndShadowLieBehindTheirObjectOnly)
{
    const auto glowing = root().add<Quad>(40, 40, red);
    glowing->setPosition(20, 20);
    glowing->setFilter(std::make_shared<GlowFilter>(green, 1, 8, 4));
    const auto shadowed = root().add<Quad>(40, 40, red);
    shadowed->setPosition(72, 20);
    // The quarter turn points down, so the square at 20 to 60 casts its shadow at 40 to 80, and
    // only the part below 60 shows.
    shadowed->setFilter(std::make_shared<DropShadowFilter>(20, std::numbers::pi / 2, blue, 1, 2));

    expectPixels({{40, 40, red}, {19, 40, green}, {40, 60, green}, {8, 40, black}});
    expectPixels({{90, 40, red}, {90, 70, blue}, {90, 18, black}, {90, 85, black}, {66, 75, black}});
}

TEST_F(RenderingTest, ARenderTextureKeepsWhatItWasGivenAndADisposedTextureDrawsNothing)
{
    RenderTexture canvas(20, 20, 2);
    Quad brush(10, 10, red);
    canvas.draw(brush);
    addImage(canvas.texture(), {0, 0, 20, 20});
    expectPixels({{5, 5, red}, {15, 15, black}});

    // The image is not added again: it must show the new drawing through the texture it already
    // has, with the first red square still there, since draw does not clear.
    brush.setColor(green);
    brush.setPosition(10, 10);
    canvas.draw(brush);
    expectPixels({{5, 5, red}, {15, 15, green}});
    canvas.clear();
    expectPixels({{5, 5, black}});

    Texture atlas = Texture::fromColor(4, 4, blue);
    addImage(atlas.subTexture({0, 0, 2, 2}), {0, 0, 20, 20});
    expectPixels({{5, 5, blue}});
    // The image holds only a region of the atlas, yet it must go dark with it. The cleared canvas
    // image underneath adds nothing, so black is what remains.
    atlas.dispose();
    expectPixels({{5, 5, black}});
}

TEST_F(RenderingTest, ADistanceFieldStaysSharpWhenEnlarged)
{
    // One glyph: a disc of radius 8.
    const Texture field = paintTexture(32, 32, [](int x, int y) {
        // Alpha is 0.5 on the rim and changes by 1/16 per pixel, reaching 1 at the centre and 0 at
        // distance 16. This slope has to agree with the distanceRange of 16 in the font
        // description.
        return Rgba::of(white, std::clamp(0.5 + (8 - std::hypot(x - 15.5, y - 15.5)) / 16, 0.0, 1.0));
    });
    Fonts::registerBitmapFont("discs", std::make_shared<BitmapFont>(field, Xml::parse(R"(<font>
        <info size="32" padding="8,8,8,8"/><common lineHeight="32"/><distanceField distanceRange="16"/>
        <chars><char id="111" width="32" height="32" xadvance="32"/></chars></font>)")));
    // Size 160 over the font's 32 enlarges five times, so the disc gets radius 40 around (100,
    // 100) and spans 60 to 140. The shadow, 20 lower, shows down to 160 but does not count in the
    // text bounds.
    const auto text = root().add<TextField>(200, 200, "o", TextFormat{.font = "discs", .size = 160, .color = red});
    text->setStyle(TextStyle{TextShadow{.offset = {0, 20}, .color = blue, .alpha = 1}});

    EXPECT_EQ(text->textBounds(), (Rect{60, 60, 80, 80}));
    expectPixels({{61, 99, red}, {58, 99, black}, {100, 61, red}, {100, 58, black}, {100, 150, blue}});
}

TEST_F(RenderingTest, SystemTextIsDrawnWhereItIsMeasuredAtAnyScale)
{
    const auto text =
        root().add<TextField>(100, 100, "", TextFormat{.font = "No such font", .size = 20, .color = white});
    // Bounds are measured in the field's own units and the picture in screen pixels, hence the
    // factor 2 in the comparisons below.
    root().setScale(2);
    for (const char* words : {"Goal", "سلام دنیا"}) {
        text->setText(words);
        const Rect ink = text->textBounds();
        const Rect lit = litArea();
        // Without this, empty bounds would agree with an empty picture and the checks below would
        // pass with no text drawn.
        EXPECT_GT(ink.width, 30) << words;
        EXPECT_NEAR(lit.x, 2 * ink.x, 2) << words;
        EXPECT_NEAR(lit.right(), 2 * ink.right(), 2) << words;
        EXPECT_NEAR(lit.bottom(), 2 * ink.bottom(), 2) << words;
    }
}

} // namespace
} // namespace fc::scene
