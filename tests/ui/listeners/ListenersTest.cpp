/*
 * Plays pointer, wheel and key input to the listeners and compares the order of their callbacks.
 * Callbacks made with note add a name to heard, which a test reads at the end or empties with
 * std::exchange between two gestures. The fixture's TouchListener sits on a 200 by 200 panel and
 * notes the five basic events of a gesture, so a second listener in a test writes into the same
 * record.
 */
#include "support/ui/UiTest.h"
#include "ui/listeners/FrameListener.h"
#include "ui/listeners/KeyboardListener.h"
#include "ui/listeners/NextTap.h"

namespace fc::ui {

namespace {

struct ListenersTest : UiTest {
    ListenersTest()
    {
        touch.down = {this, note("down")};
        touch.up = {this, note("up")};
        touch.click = {this, note("click")};
        touch.dragStart = {this, note("dragStart")};
        touch.dragStop = {this, note("dragStop")};
    }

    std::shared_ptr<Container> panel = root().addChild(box(200, 200));
    // Declared after panel because its initializer reads that pointer, and members are initialized
    // in order of declaration.
    TouchListener touch{panel.get()};
};

TEST_F(ListenersTest, APathOfThirtyClicksAndOneOfThirtyOneDrags)
{
    drag({50, 50}, {80, 50}, 3);
    EXPECT_EQ(std::exchange(heard, {}), (Names{"down", "up", "click"}));

    // It is the path that counts, even when it ends near its start.
    press({50, 50});
    // 16 out and 15 back make a path of 31, although the finger ends 1 from its start.
    moveTo({66, 50});
    moveTo({51, 50});
    release({51, 50});
    EXPECT_EQ(heard, (Names{"down", "dragStart", "up", "dragStop"}));
}

TEST_F(ListenersTest, DistancesAreInTheTargetsUnits)
{
    panel->setScale(2);
    // At scale 2 the 60 across the stage are 30 for the panel, still a click, and the end at 110,
    // 50 becomes 55, 25.
    drag({50, 50}, {110, 50}, 3);
    EXPECT_EQ(heard.back(), "click");
    EXPECT_EQ(touch.stopPoint(), (Point{55, 25}));
}

TEST_F(ListenersTest, OnlyTheFirstFingerMakesAGesture)
{
    press({10, 10}, 1);
    press({90, 90}, 2);
    release({10, 10}, 1);
    release({90, 90}, 2);
    // The second finger's press is not heard at all, and its release gives an up without a click.
    EXPECT_EQ(heard, (Names{"down", "up", "click", "up"}));
}

TEST_F(ListenersTest, AThrowingCallbackStillEndsTheGesture)
{
    touch.dragStop = {this, [] { throw std::runtime_error("broken"); }};
    drag({10, 10}, {150, 10});
    EXPECT_EQ(std::exchange(uncaught, {}).size(), 1u);
    EXPECT_FALSE(touch.isDragging());
    EXPECT_EQ(touch.event(), nullptr);
}

TEST_F(ListenersTest, ACallbackMayDestroyItsListener)
{
    auto doomed = std::make_unique<TouchListener>(panel.get());
    // The listener dies inside its own up callback, before its click is due, so "late" must not be
    // heard; the three names come from the fixture's listener.
    doomed->up = {this, [&] { doomed.reset(); }};
    doomed->click = {this, note("late")};
    tap(*panel);
    EXPECT_EQ(heard, (Names{"down", "up", "click"}));
}

TEST_F(ListenersTest, TheWheelAndTheOtherButtonsAreHeardOnRequest)
{
    touch.wheel = {this, [this](double delta) { heard.push_back(numberText(delta)); }};
    touch.middleClick = {this, note("middle")};
    touch.listenWheel();
    touch.listenWheel();
    touch.listenRightMiddle();
    // The point lies outside the panel, so these events are heard wherever the pointer is. Two
    // calls to listenWheel still give one callback, and a single call with false ends it.
    wheel({900, 600}, 1);
    for (const auto action : {PointerInput::Action::press, PointerInput::Action::release})
        send(PointerInput{action, {900, 600}, PointerInput::mouse, MouseButton::middle});
    frames(2);
    touch.listenWheel(false);
    wheel({900, 600}, 1);
    EXPECT_EQ(heard, (Names{"3", "middle"}));
}

TEST_F(ListenersTest, FramesComeOnlyWhileTheTargetIsOnTheStage)
{
    const auto target = box(1, 1);
    FrameListener listener(target.get(), this, note("frame"));
    listener.added = {this, note("added")};
    listener.removed = {this, note("removed")};
    frames();
    root().addChild(target);
    frames(2);
    target->removeFromParent();
    frames();
    EXPECT_EQ(heard, (Names{"added", "frame", "frame", "removed"}));
}

TEST_F(ListenersTest, AKeyFilterLimitsTheCallbacksButNotTheHeldKeys)
{
    KeyboardListener keys(&stage);
    keys.filter = std::set{Key::space};
    keys.down = {this, note("key")};
    keyDown('A');
    keyDown(Key::space);
    EXPECT_EQ(heard, Names{"key"});
    EXPECT_TRUE(keys.isKeyDown('A'));
    // Listening anew forgets the held keys, even on the same stage.
    keys.listen(&stage);
    EXPECT_FALSE(keys.isKeyDown('A'));
}

TEST_F(ListenersTest, NextTapWaitsForANewTapOutsideWhatItExcludes)
{
    std::optional<NextTap> next;
    touch.click = {this, [&] {
                       // The waiting starts within the first tap, which must not count itself; the
                       // check keeps the second click from starting it over.
                       if (!next)
                           next.emplace(stage, NextTap::inside({panel.get()}));
                   }};
    tap(*panel);
    tap(*panel);
    drag({500, 500}, {600, 500});
    EXPECT_FALSE(next->promise().completed());
    tap({500, 500});
    EXPECT_TRUE(next->promise().resolved());
}

} // namespace

} // namespace fc::ui
