/*
 * Exercises the display tree on a test stage: child order, bounds, sizes, hit tests, stage events,
 * perspective and the change of hosts. Most checks read geometry straight from the objects or ask
 * the stage what lies under a point; getting the stage itself back means that no object there was
 * hit. Frames run only when a test asks for them, so listeners and delayed calls fire at known
 * moments.
 */
#include "platform/scene/Image.h"
#include "platform/scene/PerspectiveContainer.h"
#include "support/scene/TestStage.h"

#include <gtest/gtest.h>
#include <numbers>
#include <optional>

namespace fc::scene {
namespace {

struct DisplayTreeTest : testing::Test, test::TestStage {};

TEST_F(DisplayTreeTest, ReAddingAChildMovesItWithoutEvents)
{
    const auto first = root().add<Quad>(1, 1);
    const auto second = root().add<Quad>(1, 1);
    first->signalRemoved.add(this, [] { FAIL(); });
    root().addChild(first);
    EXPECT_EQ(root().children(), (std::vector<std::shared_ptr<DisplayObject>>{second, first}));
    // The stage is an ancestor of the root, so adding it there would close a loop in the tree.
    EXPECT_THROW(root().addChild(stage.shared_from_this()), std::invalid_argument);
    // The failing listener is still connected, so disposing must not report a removal either.
    first->dispose();
}

TEST_F(DisplayTreeTest, BoundsWorkOffTheStageAndCountInvisibleChildren)
{
    const auto group = std::make_shared<DisplayContainer>();
    group->setScale(2);
    const auto hidden = group->add<Quad>(10, 20);
    hidden->setVisible(false);
    const auto turned = group->add<Quad>(10, 20);
    turned->setPosition(50, 0);
    turned->setRotation(std::numbers::pi / 2);

    // The turned quad covers x 30 to 50 and y 0 to 10, the hidden one x 0 to 10 and y 0 to 20.
    // Together they make 50 by 20, doubled by the group's scale.
    EXPECT_NEAR(group->width(), 100, 1e-9);
    EXPECT_NEAR(group->height(), 40, 1e-9);
    const Rect seenFromTurned = hidden->getBounds(turned.get());
    // Seen from the turned quad, the hidden one's x range of 0 to 10 becomes y 40 to 50, and its
    // height becomes the width. The group's scale cancels out, as both are inside it.
    EXPECT_NEAR(seenFromTurned.y, 40, 1e-9);
    EXPECT_NEAR(seenFromTurned.width, 20, 1e-9);
}

TEST_F(DisplayTreeTest, SizeRecoversFromZeroAndKeepsTheMirror)
{
    const auto bar = root().add<Quad>(10, 10);
    bar->setScaleX(-1);
    bar->setWidth(0);
    EXPECT_EQ(stage.hitTest({0, 5}), &stage);
    // At zero width the transformation cannot be inverted, so the origin stands in for an answer.
    EXPECT_EQ(bar->globalToLocal({5, 5}), Point());
    bar->setWidth(30);
    // Zero has no sign, so the mirroring has to be remembered apart from the scale: 30 / 10 gives
    // 3, and the minus comes back.
    EXPECT_EQ(bar->scaleX(), -3);

    Quad empty(0, 0);
    empty.setWidth(40);
    // With an unscaled width of 0 no scale factor could reach 40, so the size must be taken in
    // some other way.
    EXPECT_EQ(empty.width(), 40);
}

TEST_F(DisplayTreeTest, ATextureSwapKeepsTheSizeUntilReadjusted)
{
    Image image(Texture::fromColor(40, 20).withScale(2));
    image.setTexture(Texture::fromColor(8, 8));
    // 40 by 20 pixels at scale 2 are 20 by 10 points, and the new texture is stretched to them.
    EXPECT_EQ(image.bounds(), (Rect{0, 0, 20, 10}));
    image.readjustSize();
    EXPECT_EQ(image.bounds(), (Rect{0, 0, 8, 8}));
}

TEST_F(DisplayTreeTest, HitTestsHonourMasksAndGroupsButNotAlpha)
{
    const auto outer = root().add<DisplayContainer>();
    const auto inner = outer->add<DisplayContainer>();
    const auto quad = inner->add<Quad>(100, 100);
    quad->setAlpha(0);
    outer->setMask(std::make_shared<Quad>(50, 100));
    inner->setMask(std::make_shared<Quad>(100, 50));

    // The masks overlap in the 50 by 50 corner, and only there is the quad hit, transparent as it
    // is. Each of the next two points lies inside one mask and outside the other.
    EXPECT_EQ(stage.hitTest({25, 25}), quad.get());
    EXPECT_EQ(stage.hitTest({75, 25}), &stage);
    EXPECT_EQ(stage.hitTest({25, 75}), &stage);
    outer->setTouchGroup(true);
    EXPECT_EQ(stage.hitTest({25, 25}), outer.get());
    inner->setTouchable(false);
    EXPECT_EQ(stage.hitTest({25, 25}), &stage);
}

TEST_F(DisplayTreeTest, StageEventsReachDescendantsOnceAndSurviveSelfRemoval)
{
    auto group = std::make_shared<DisplayContainer>();
    // A borrowed pointer: once the group is moved into the root, the tree alone owns both, and a
    // local owner would hide a leaf freed too early.
    auto* leaf = group->add<Quad>(1, 1).get();
    std::string events;
    leaf->signalAddedToStage.add(this, [&] { events += "+"; });
    leaf->signalRemovedFromStage.add(this, [&] {
        // The stage must still be reachable while the removal is reported. Removing the group
        // again from in here must not report it a second time.
        events += leaf->stage() ? "-" : "?";
        leaf->parent()->removeFromParent();
    });
    leaf->signalEnterFrame.add(this, [&] {
        events += "f";
        leaf->parent()->removeFromParent(true);
        // Reads the leaf after its group has been removed and disposed, so the leaf has to live
        // until its listener returns.
        events += leaf->stage() ? "?" : ".";
    });
    leaf->setVisible(false);

    const std::weak_ptr<DisplayObject> watched = group;
    root().addChild(std::move(group));
    frames(3);
    EXPECT_EQ(events, "+f-.");
    EXPECT_TRUE(watched.expired());
}

TEST_F(DisplayTreeTest, TouchesAreUnprojectedOntoATiltedPlaneAtEveryScale)
{
    const auto pitch = root().add<PerspectiveContainer>();
    const auto grass = pitch->add<Quad>(600, 400);
    pitch->setPivot(300, 200);
    pitch->setPosition(640, 360);
    pitch->setRotationX(-0.8);

    const Point far = grass->localToGlobal({0, 0});
    // Without the tilt the left edge would be at x = 640 - 300 = 340. The tilt draws the far
    // corner inwards and pushes the near one outwards.
    EXPECT_GT(far.x, 340) << "the far edge is narrower";
    EXPECT_LT(grass->localToGlobal({0, 400}).x, 340);
    EXPECT_NEAR(distance(grass->globalToLocal(grass->localToGlobal({123, 45})), {123, 45}), 0, 1e-6);
    EXPECT_EQ(stage.hitTest(grass->localToGlobal({2, 2})), grass.get());
    EXPECT_EQ(stage.hitTest(grass->localToGlobal({-2, 2})), &stage);

    window.resize(2560, 1440);
    root().setScale(2);
    // Doubling the root's scale must double the projected position too, so the perspective has to
    // grow with the scale.
    EXPECT_NEAR(distance(grass->localToGlobal({0, 0}), far * 2), 0, 1e-6);
}

TEST_F(DisplayTreeTest, AStoppedHostHasNoFramesAndTheOverlayOutlivesIt)
{
    const auto alert = stage.overlay().add<Quad>(10, 10);
    root().add<Quad>(100, 100);
    int calls = 0;
    root().signalEnterFrame.add(this, [&] { ++calls; });
    juggler().delayCall(this, 0, [&] { calls += 10; });
    EXPECT_EQ(stage.hitTest({5, 5}), alert.get());

    stage.host()->stop();
    advance(1000);
    EXPECT_EQ(calls, 0);
    // A stopped host leaves nothing to hit, not even the stage.
    EXPECT_EQ(stage.hitTest({50, 50}), nullptr);
    stage.host()->start();
    frames();
    // The call that was due while the host stood still is kept and runs on the first frame after
    // the start, along with one frame event.
    EXPECT_EQ(calls, 11);

    stage.host()->dispose();
    Host next(stage, std::make_shared<DisplayContainer>());
    // The new root and the overlay, which still holds the alert of the time before.
    EXPECT_EQ(stage.numChildren(), 2);
    EXPECT_EQ(stage.hitTest({5, 5}), alert.get());
}

TEST_F(DisplayTreeTest, AHostThatGoesWhileAnotherStageIsCurrentLeavesItsOwnStage)
{
    // Two games in one process, as a test runs two clubs: the stage made last is the current one.
    test::FakeWindow otherWindow{640, 480};
    Stage other(otherWindow);
    // Held in an optional so that the host can be destroyed in mid-test, while the other stage is
    // the current one.
    std::optional<Host> host(std::in_place, stage, std::make_shared<DisplayContainer>());
    host->start();
    host.reset();
    EXPECT_EQ(stage.host(), nullptr);
    frames(2);
    // Only the overlay is left.
    EXPECT_EQ(stage.numChildren(), 1);
}

} // namespace
} // namespace fc::scene
