/*
 * Feeds pointer, wheel and key input to a test stage and compares what listeners heard, as one
 * string, with the expected order. A button inside a panel gives touches a target and an ancestor
 * to bubble to. Some helpers run the input through at once, while plain sends queue it until the
 * next frame, which lets a test put several inputs into one frame.
 */
#include "platform/scene/Quad.h"
#include "support/scene/TestStage.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace fc::scene {
namespace {

using Action = PointerInput::Action;

struct InputTest : testing::Test, test::TestStage {
    // Declared before the button, whose initializer already adds to it.
    std::shared_ptr<DisplayContainer> panel = root().add<DisplayContainer>();
    std::shared_ptr<Quad> button = panel->add<Quad>(100, 100);
    std::string heard;

    /// Notes the label and the initial of the phase of the object's first touch, or "-" when it has none.
    void record(DisplayObject& object, const std::string& label)
    {
        // The phase's number picks the letter, so the letters have to stay in the order of the
        // enumerators. The object is captured by reference and must outlive its listener; the
        // label is copied.
        object.signalTouch.add(this, [this, &object, label](TouchEvent& event) {
            const Touch* touch = event.getTouch(object);
            heard += label + (touch ? "hbmse"[static_cast<int>(touch->phase)] : '-') + ' ';
        });
    }
};

TEST_F(InputTest, TheTargetIsCapturedUntilTheReleaseAndThenHoverMovesOn)
{
    button->setUseHandCursor(true);
    record(*button, "");
    moveTo({10, 10});
    EXPECT_EQ(window.cursor, Cursor::hand);
    moveTo({500, 10});
    EXPECT_EQ(window.cursor, Cursor::arrow);
    drag({10, 10}, {500, 10}, 2);
    moveTo({600, 10});
    // The dash is the hover leaving the button. During the drag the button goes on hearing moves
    // and the release at x = 500, far outside its own 100 points.
    EXPECT_EQ(heard, "h - b m m e ");
}

TEST_F(InputTest, TheChainIsFixedBeforeDispatchAndCanBeStoppedInTwoWays)
{
    std::function<void(TouchEvent&)> act = [this](TouchEvent&) { button->removeFromParent(); };
    button->signalTouch.add(this, [&](TouchEvent& event) { act(event); });
    record(*button, "B");
    panel->signalTouch.add(this, [this] { heard += "P "; });

    press({10, 10}, 1);
    panel->addChild(button);
    // The action is swapped between inputs while the listener stays the same. Being added first,
    // it runs before the recording one.
    act = &Event::stopPropagation;
    moveTo({20, 10}, 1);
    act = &Event::stopImmediatePropagation;
    release({20, 10}, 1);
    // Removing the button during the press does not shorten the chain, so the panel still hears
    // it. Stopping propagation spares the button's other listeners and keeps the event from the
    // panel; stopping at once silences both.
    EXPECT_EQ(heard, "Bb P Bm ");
}

TEST_F(InputTest, AGestureGoesOnForTheAncestorsOfATargetThatIsGone)
{
    record(*panel, "");
    press({10, 10}, 1);
    // Gives up the fixture's own reference along with the place in the tree, so that the gesture
    // cannot lean on the test to keep its target alive.
    std::exchange(button, nullptr)->removeFromParent(true);
    moveTo({20, 10}, 1);
    release({20, 10}, 1);
    EXPECT_EQ(heard, "b m e ");
}

TEST_F(InputTest, ARetargetedTouchReachesAHiddenObjectAndItsLoserIsTold)
{
    const auto hidden = root().add<Quad>(1, 1);
    hidden->setVisible(false);
    record(*button, "B");
    record(*hidden, "H");
    panel->signalTouch.add(this, [&](TouchEvent& event) {
        if (Touch* touch = event.getTouch(*panel, TouchPhase::began)) {
            // Runs after the button has heard the press, as the event bubbles. The hidden quad
            // could not be hit, so it gets the touch by hand, and stopping the event ends the old
            // chain here.
            touch->setTarget(hidden.get());
            hidden->dispatchTouch(event);
            event.stopImmediatePropagation();
        }
    });
    press({10, 10}, 1);
    release({10, 10}, 1);
    // "B-" tells the button that the touch it saw begin is no longer its own; the release then
    // goes to the hidden quad alone.
    EXPECT_EQ(heard, "Bb Hb B- He ");
}

TEST_F(InputTest, AFramesEventsShareATimestampAndOtherFingersAreStationary)
{
    press({10, 10}, 1);
    press({50, 50}, 2);
    panel->setScale(2);
    record(*panel, "");
    std::vector<double> timestamps;
    Point movement;
    panel->signalTouch.add(this, [&](TouchEvent& event) {
        timestamps.push_back(event.timestamp);
        movement = movement + event.touches[1]->getMovement(*panel);
    });
    send(PointerInput{Action::move, {60, 50}, 2});
    send(PointerInput{Action::move, {70, 50}, 2});
    release({70, 50}, 2);

    // The first touch on the panel is the resting finger, hence "s" for both events: the two moves
    // are merged into one, and the release follows.
    EXPECT_EQ(heard, "s s ");
    // The finger went from 50 to 70 on the stage, which is 10 in the panel at scale 2.
    EXPECT_EQ(movement, (Point{10, 0}));
    ASSERT_EQ(timestamps.size(), 2U);
    EXPECT_EQ(timestamps[0], timestamps[1]);
}

TEST_F(InputTest, APressAndReleaseInsideOneFrameIsDownForAFrame)
{
    record(*button, "");
    stage.signalEnterFrame.add(this, [this] { heard += stage.isKeyDown(Key::space) ? "[space] " : "[] "; });
    send(PointerInput{Action::press, {10, 10}, 1});
    send(KeyInput{Key::space, true});
    send(PointerInput{Action::release, {10, 10}, 1});
    send(KeyInput{Key::space, false});
    frames(2);
    // The releases are held back until the second frame, so code that polls the key once a frame
    // sees it down, however short the press was.
    EXPECT_EQ(heard, "b [space] e [] ");
}

TEST_F(InputTest, AListenerThatThrowsLeavesNoTouchDown)
{
    record(*button, "");
    button->signalTouch.add(this, [] { throw std::runtime_error("broken"); });
    press({10, 10}, 1);
    release({10, 10}, 1);
    moveTo({20, 20}, 1);
    EXPECT_EQ(heard, "b e ");
    // One error from the press and one from the release. Neither kept the touch from ending, so
    // the last move finds no finger down.
    EXPECT_EQ(std::exchange(uncaught, {}).size(), 2U);
}

TEST_F(InputTest, TheWheelBubblesAndKeysGoByPriority)
{
    panel->signalWheel.add(this, [this](WheelEvent& event) { heard += fmt::format("{} ", event.delta); });
    wheel({10, 10}, -2);
    wheel({500, 10}, 1);

    stage.signalKeyDown.add(this, [this] { heard += "device "; });
    stage.signalKeyDown.add(
        this,
        [this](KeyEvent& event) {
            heard += "dialog ";
            if (event.keyCode == Key::back)
                event.stopImmediatePropagation();
        },
        1);
    pressKey('A');
    pressKey(Key::back);
    // Three units per wheel step turn -2 into -6, and the step beside the panel is not heard. The
    // dialog was added last but goes first by its priority, and it keeps the back key from the
    // device.
    EXPECT_EQ(heard, "-6 dialog device dialog ");
}

} // namespace
} // namespace fc::scene
