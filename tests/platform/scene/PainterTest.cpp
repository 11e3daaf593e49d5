/*
 * Measures what painting costs: how many draw commands a picture needs, when a frame is drawn at
 * all, how often frames come and whether a steady one allocates. The fixture is itself the stage's
 * renderer and merely counts the pictures shown and lost. For the allocations, the global
 * operators new and delete are replaced for the whole program, so the counter sees the engine's
 * work without its help.
 */
#include "platform/runtime/Xml.h"
#include "platform/runtime/tween/Tween.h"
#include "platform/scene/Image.h"
#include "platform/scene/PerspectiveContainer.h"
#include "platform/scene/render/ColorMatrixFilter.h"
#include "platform/scene/render/DrawList.h"
#include "platform/scene/render/Renderer.h"
#include "platform/scene/text/TextField.h"
#include "platform/scene/texture/TextureAtlas.h"
#include "support/scene/TestStage.h"

#include <gtest/gtest.h>

namespace {

// One counter per thread, so that what other threads allocate does not disturb the count.
thread_local long allocations = 0;

} // namespace

// The address sanitizer has its own operators, and would rightly object to half a replacement.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(std::size_t size)
{
    // The standard array and nothrow forms end up here too unless they are replaced themselves, so
    // containers and shared objects are counted alike.
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    // Has to match the malloc in operator new.
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
#endif

namespace fc::scene {
namespace {

struct PainterTest : testing::Test, test::TestStage, Renderer {
    // At scale 2 two pixels make one point. The player's picture is trimmed: its 8 by 8 pixels sit
    // 4 from the left and 2 from the top of a frame of 20 by 12.
    TextureAtlas atlas{Texture::fromColor(64, 64), Xml::parse(R"(<TextureAtlas scale="2">
        <SubTexture name="ball" x="0" y="0" width="16" height="16"/>
        <SubTexture name="panel" x="16" y="0" width="32" height="32"/>
        <SubTexture name="player" x="0" y="32" width="8" height="8" frameX="-4" frameY="-2" frameWidth="20" frameHeight="12"/>
        </TextureAtlas>)")};
    int framesShown = 0;

    PainterTest() { stage.setRenderer(this); }
    void show(const DrawList&) override { ++framesShown; }
    void pictureLost() override { ++picturesLost; }
    int picturesLost = 0;
};

TEST_F(PainterTest, AnAtlasMeasuresInPointsWithItsMargins)
{
    EXPECT_EQ(atlas.getTexture("player").width(), 10);
    EXPECT_EQ(atlas.getTexture("player").content(), (Rect{2, 1, 4, 4}));
    // (2, 1) is where the trimmed content begins, so it maps to the region's corner on the page: 0
    // / 64 and 32 / 64.
    EXPECT_EQ(atlas.getTexture("player").toPage({2, 1}), (Point{0, 0.5}));
    EXPECT_EQ(atlas.getNames("p"), (std::vector<std::string>{"panel", "player"}));
    EXPECT_FALSE(atlas.getTexture("referee"));
}

TEST_F(PainterTest, SpritesOfOneAtlasAreOneDrawCall)
{
    const auto tilted = root().add<PerspectiveContainer>();
    tilted->setRotationX(-0.5);
    for (int i = 0; i < 50; ++i) {
        // Alternates between the tilted container and the root, so that perspective, alpha,
        // colour, smoothing and nine-part scaling all have to fit into one command.
        const auto sprite = (i % 2 ? *tilted : root()).add<Image>(atlas.getTextures()[i % 3]);
        sprite->setPosition(i * 10, 100);
        sprite->setAlpha(0.5 + i / 100.0);
        // The factor gives each channel its own step. The largest, 49 * 5 = 245, still fits into a
        // byte, so no channel spills into the next.
        sprite->setColor(i * 0x050301);
        sprite->setSmoothing(i % 5 ? Smoothing::bilinear : Smoothing::trilinear);
        if (i % 3 == 1)
            sprite->setScale9Grid(Rect{4, 4, 8, 8});
    }
    // Lies wholly to the left of the stage, from -50 to -40, and must not split the command
    // between the sprites and the ball.
    root().add<Quad>(10, 10)->setX(-50);
    root().add<Image>(atlas.getTexture("ball"));
    EXPECT_EQ(stage.paintFrame().commands.size(), 1U);
}

TEST_F(PainterTest, OnlyAChangedPictureIsDrawnWhileFrameEventsGoOn)
{
    const auto ball = root().add<Image>(atlas.getTexture("ball"));
    const auto hidden = root().add<Quad>(10, 10);
    hidden->setVisible(false);
    hidden->signalEnterFrame.add(this, [&] { hidden->setX(hidden->x() + 1); });
    frames(5);
    // Moving an invisible quad changes nothing in the picture, so only the first of five frames is
    // shown, although the listener ran in all of them.
    EXPECT_EQ(framesShown, 1);
    EXPECT_EQ(hidden->x(), 5);

    ball->setAlpha(0.5);
    frames(2);
    window.signalExposed.dispatch();
    EXPECT_EQ(picturesLost, 1) << "so that it shows the next frame whole";
    frames(2);
    // One more picture for the new alpha and one for the exposed window; the second frame of each
    // pair is not drawn.
    EXPECT_EQ(framesShown, 3);
}

TEST_F(PainterTest, AStillPictureSlowsTheFramesUntilInputOrATweenComes)
{
    stage.idleWhenStill = true;
    const auto ball = root().add<Image>(atlas.getTexture("ball"));
    const auto framesIn = [&](double milliseconds) {
        const long long before = stage.frameCount();
        advance(milliseconds);
        return stage.frameCount() - before;
    };
    EXPECT_GE(framesIn(400), 20) << "the picture has just changed";
    advance(1000);
    EXPECT_LE(framesIn(1000), 5);

    // What changes by itself shows within a still frame.
    const int shownBefore = framesShown;
    ball->setAlpha(0.5);
    // Long enough for one of the slow frames to come round, which has to show the change, and show
    // it once.
    advance(260);
    EXPECT_EQ(framesShown, shownBefore + 1);

    // Lets the frames slow down again, so that the next ones are owed to the input alone.
    advance(1000);
    send(PointerInput{.action = PointerInput::Action::move, .position = {5, 5}});
    EXPECT_GE(framesIn(20), 1) << "input is answered at once";
    EXPECT_GE(framesIn(200), 10);

    advance(1000);
    Tween::to(1, prop::x(*ball, 100));
    EXPECT_GE(framesIn(20), 1) << "a tween is drawn from its start";
    EXPECT_GE(framesIn(500), 25);
}

TEST_F(PainterTest, ASteadyFrameAllocatesNothing)
{
    test::registerBlockFont();
    const auto panel = root().add<DisplayContainer>();
    panel->setMask(std::make_shared<Quad>(300, 300));
    panel->add<TextField>(100, 30, "Bitmap text", TextFormat{.font = "blocks"});
    panel->add<TextField>(100, 30, "System text")->setFilter(std::make_shared<GlowFilter>());
    const auto ball = panel->add<Image>(atlas.getTexture("ball"));
    ball->setFilter(std::make_shared<ColorMatrixFilter>());
    // Moves the ball each frame so that the picture does change; a still one would be skipped and
    // prove nothing about painting.
    ball->signalEnterFrame.add(this, [&] { ball->setX(ball->x() + 1); });
    juggler().repeatCall(this, 0, [&] { ball->setRotation(ball->rotation() + 0.1); });
    moveTo({10, 10});
    // The first frames may allocate, as buffers and caches fill up. Only what comes after them is
    // counted.
    frames(3);

    const long before = allocations;
    framesShown = 0;
    for (int frame = 0; frame < 10; ++frame)
        stage.runFrame();
    EXPECT_EQ(allocations, before);
    // Confirms that the ten frames were really painted and not skipped.
    EXPECT_EQ(framesShown, 10);
}

} // namespace
} // namespace fc::scene
