/*
 * Shows a callout beside a 40 by 40 target and checks where the bubble and its arrow land, then
 * how it follows, hides and shows again. The fixture supplies the background, arrow, content and
 * target before a test calls show(). Bubble positions are in root coordinates, arrow positions in
 * those of the bubble.
 */
#include "ui/containers/Callout.h"
#include "support/ui/UiTest.h"

namespace fc::ui {

namespace {

struct CalloutTest : UiTest {
    CalloutTest()
    {
        callout->settings.arrowPadding = 30;
        callout->addBackground(std::make_shared<scene::Quad>(1, 1));
        callout->addArrow(std::make_shared<scene::Quad>(20, 10));
        callout->addContent(box(160, 20));
        callout->setTarget(target.get());
    }

    std::shared_ptr<Container> target = root().addChild(box(40, 40));
    std::shared_ptr<Callout> callout = root().add<Callout>();
};

TEST_F(CalloutTest, PointsAtItsTargetFromWithinTheScreen)
{
    struct Case {
        Placement placement;
        Point target;
        Point bubble;
        Point arrow;
    };
    root().setScale(2);
    // The bubble is 200 by 60 and stays 10 from target and screen edges. For a target at x = 30
    // the centre is 50, so the bubble would start at -50; it is held at 10 and the arrow moves to
    // 40. At x = 600 the arrow stops at 200 - 30 = 170, its padding.
    const Case cases[] = {
        {Placement::automatic, {300, 200}, {220, 130}, {100, 60}},
        {Placement::automatic, {300, 30}, {220, 80}, {100, 0}},
        {Placement::n, {30, 200}, {10, 130}, {40, 60}},
        {Placement::n, {600, 200}, {430, 130}, {170, 60}},
        {Placement::e, {300, 200}, {90, 190}, {200, 30}},
        {Placement::w, {300, 320}, {350, 290}, {0, 30}},
    };
    for (const Case& test : cases) {
        callout->settings.placement = test.placement;
        target->setPosition(test.target.x, test.target.y);
        callout->show(0);
        EXPECT_EQ(callout->position(), test.bubble);
        EXPECT_EQ(callout->arrow->position(), test.arrow);
    }
}

TEST_F(CalloutTest, FollowsUntilItIsHiddenAndOutlivesItsTarget)
{
    callout->setFollow(true);
    callout->show();
    target->setPosition(500, 300);
    frames();
    EXPECT_EQ(callout->x(), 420);
    target->removeFromParent(true);
    target.reset();
    frames(2);

    const auto hiding = callout->hide();
    advance(100);
    // Showing again in mid-hide completes the pending hide, whose fade must not win afterwards.
    callout->show();
    EXPECT_TRUE(hiding->completed());
    EXPECT_FALSE(callout->follow());
    advance(300);
    EXPECT_TRUE(callout->visible());
    EXPECT_EQ(callout->alpha(), 1);
}

} // namespace

} // namespace fc::ui
