#include "ui/ZoomManager.h"
#include "support/ui/UiTest.h"

namespace fc::ui {

namespace {

struct ZoomManagerTest : UiTest {
    ZoomManagerTest()
    {
        zoom.updateParentSize(screen);
        zoom.updateScaleMin();
        zoom.centerAt(1000, 750);
    }

    bool coversScreen() const { return map->bounds().inflated(1e-6, 1e-6).intersected(screen) == screen; }

    /// The last move and the release come in one frame.
    void flick(Point from, Point to)
    {
        press(from);
        send(PointerInput{PointerInput::Action::move, to});
        release(to);
    }

    const Rect screen{0, 0, 1200, 750};
    std::shared_ptr<Container> map = root().addChild(box(2000, 1500));
    ZoomManager zoom{map.get()};
};

TEST_F(ZoomManagerTest, NeverUncoversAnEdge)
{
    press({100, 300}, 1);
    press({1100, 400}, 2);
    for (int step = 1; step < 20; ++step) {
        moveTo({100.0 + 23 * step, 300.0 + 19 * step}, 1);
        moveTo({1100.0 - 21 * step, 400.0 + 13 * step}, 2);
        EXPECT_TRUE(coversScreen()) << step;
    }
    release({537, 661}, 1);
    release({701, 647}, 2);
    EXPECT_EQ(map->scale(), 0.6);

    zoom.centerAt(100.4, 100.6, 1.37);
    flick({100, 100}, {900, 700});
    for (int frame = 0; frame < 40; ++frame) {
        frames();
        EXPECT_TRUE(coversScreen()) << frame;
    }

    zoom.centerAt(2000, 1500, 1);
    zoom.updateParentSize(Rect{0, 0, 1280, 750});
    zoom.updateScaleMin();
    EXPECT_EQ(map->bounds().right(), 1280);
}

// Only the scale that covered an odd shape of the area is given back; one chosen meanwhile stays.
TEST_F(ZoomManagerTest, AnAreaThatTakesBackItsShapeTakesBackTheScale)
{
    const auto reshape = [&](double width, double height) {
        zoom.updateParentSize(Rect{0, 0, width, height});
        zoom.updateScaleMin();
    };
    zoom.centerAt(1000, 750, 0.8);
    reshape(2400, 400);
    EXPECT_EQ(map->scale(), 1.2);
    reshape(1800, 750);
    EXPECT_EQ(map->scale(), 0.9);
    reshape(1200, 750);
    EXPECT_EQ(map->scale(), 0.8);
    EXPECT_NEAR(zoom.centerX(), 1000, 1);
    EXPECT_NEAR(zoom.centerY(), 750, 1);

    // A scale asked for below the minimum comes once the area allows it.
    reshape(2400, 400);
    zoom.centerAt(1000, 750, 0.7);
    EXPECT_EQ(map->scale(), 1.2);
    reshape(1200, 750);
    EXPECT_EQ(map->scale(), 0.7);

    // Also in the middle of a glide, which goes on.
    reshape(2400, 400);
    flick({600, 100}, {600, 140});
    const double gliding = zoom.centerY();
    advance(100);
    reshape(1200, 750);
    EXPECT_EQ(map->scale(), 0.7);
    advance(600);
    EXPECT_LT(zoom.centerY(), gliding - 1);
    EXPECT_TRUE(coversScreen());

    reshape(2400, 400);
    wheel({600, 200}, 1);
    const double chosen = map->scale();
    EXPECT_GT(chosen, 1.2);
    reshape(1200, 750);
    EXPECT_EQ(map->scale(), chosen);
    EXPECT_TRUE(coversScreen());
}

TEST_F(ZoomManagerTest, OnlyAFingerThatIsStillMovingGlides)
{
    flick({500, 400}, {512, 395});
    advance(600);
    EXPECT_EQ(map->position(), (Point{600 + 12 + 72, 375 - 5 - 30}));

    const Point before = map->position();
    drag({500, 400}, {510, 400}, 1);
    // A tap that begins and ends at one moment must not glide by the step of that pan.
    scene::Touch touch;
    touch.setTarget(map.get());
    const std::array touches{&touch};
    for (const auto phase : {scene::TouchPhase::began, scene::TouchPhase::ended}) {
        touch.phase = phase;
        map->dispatchTouch(scene::TouchEvent(touches, 99));
    }
    advance(600);
    EXPECT_EQ(map->position(), (before + Point{10, 0}));
}

TEST_F(ZoomManagerTest, TheWheelZoomsWithinTheRange)
{
    zoom.touchable = false;
    drag({500, 400}, {600, 400});
    wheel({600, 375}, 1);
    EXPECT_NEAR(map->scale(), 1.061208, 1e-9);
    EXPECT_EQ(zoom.centerX(), 1000);
    zoom.centerAt(1000, 750, 1.99);
    wheel({600, 375}, 1);
    EXPECT_EQ(map->scale(), 1.99);
}

TEST_F(ZoomManagerTest, APanKeepsTheGoalsOfTheMoveThatItInterrupts)
{
    const auto move = zoom.centerAt(900, 700, 1.5, 1);
    // A move that cannot be made is dropped, and gives nothing to wait for.
    EXPECT_EQ(zoom.centerAt(notANumber, 700, 1.5, 1), nullptr);
    drag({500, 400}, {510, 400}, 1);
    EXPECT_EQ(map->scale(), 1.5);
    advance(1000);
    EXPECT_TRUE(move->completed());
}

TEST_F(ZoomManagerTest, AnElasticPanSpringsBack)
{
    zoom.elastic = true;
    drag({100, 400}, {900, 400});
    EXPECT_FALSE(coversScreen());
    advance(200);
    EXPECT_EQ(map->bounds().x, 0);
}

} // namespace

} // namespace fc::ui
