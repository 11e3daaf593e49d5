/*
 * Plays animations on a small container and a text, and reads the animated values at chosen
 * moments. The tests advance time in milliseconds while the animations take and report seconds, so
 * a shake of 0.548 s is over after advances of 70 and 500. Besides the values on the way, the
 * tests check what an animation leaves behind when it ends, is stopped or is destroyed.
 */
#include "support/ui/UiTest.h"
#include "ui/animations/CycleAnimationText.h"
#include "ui/animations/CycledAnimationColor.h"
#include "ui/animations/CycledAnimationFloat.h"
#include "ui/animations/OnceAnimationBounce.h"
#include "ui/animations/OnceAnimationShake.h"

namespace fc::ui {

namespace {

struct AnimationsTest : UiTest {
    std::shared_ptr<Container> target = root().addChild(box(10, 10));
};

TEST_F(AnimationsTest, AShakeRunsOnceAtATimeAndEndsWhereItBegan)
{
    OnceAnimationShake shake(*target);
    // The second round reuses the same shake from x = 200, so the place to return to has to be
    // read at play time, not at construction.
    for (const double x : {100, 200}) {
        target->setX(x);
        const auto run = shake.play();
        advance(70);
        EXPECT_GT(target->x(), x + 25);
        EXPECT_EQ(shake.play(), run);
        EXPECT_NEAR(run->duration(), 0.548, 1e-9);
        advance(500);
        EXPECT_EQ(target->x(), x);
    }
}

TEST_F(AnimationsTest, ABounceReturnsToItsScale)
{
    OnceAnimationBounce(*target).play();
    advance(100);
    EXPECT_NEAR(target->scale(), 1.1, 0.01);
    advance(100);
    EXPECT_EQ(target->scale(), 1);
}

TEST_F(AnimationsTest, ACycleResumesWhereItPausedAndStopsAtRest)
{
    // The fraction is cut off on construction, and 12 becomes the rest value that stop() restores.
    target->setPivotY(12.7);
    CycledAnimationFloat lift(*target, 10, 30, 1);
    EXPECT_EQ(target->pivotY(), 12);
    lift.play();
    advance(500);
    lift.pause();
    // Offsets run from 10 to 30 above the rest value, so half a second gives 12 + 20 = 32. The
    // pause does not count as running time: another 500 ms lead on to 12 + 30 = 42.
    advance(3300);
    EXPECT_NEAR(target->pivotY(), 32, 1);
    lift.play();
    advance(500);
    EXPECT_NEAR(target->pivotY(), 42, 0.1);
    lift.stop();
    EXPECT_EQ(target->pivotY(), 12);
}

TEST_F(AnimationsTest, AColourPulseTintsWhatIsDrawnInAColourAndEndsWithItsObject)
{
    // The target holds a quad, a container of two more and a text that holds a line of its own.
    const auto inner = target->add<Container>();
    const auto first = inner->add<scene::Quad>(5, 5);
    const auto second = inner->add<scene::Quad>(5, 5);
    const auto text = target->add<Text>(100, 20);
    const auto strike = text->add<scene::Quad>(10, 1);
    const auto& quad = target->getChildAt(0);
    const auto loose = root().add<scene::Quad>(5, 5);
    {
        // The inner block ends the pulse's life halfway through a fade. The first colour is
        // applied before play(), and the last one reached stays on the objects.
        CycledAnimationColor pulse({target.get(), loose.get()}, 0xFF0000, 0x0000FF, 1);
        EXPECT_EQ(second->color(), 0xFF0000u);
        pulse.play();
        advance(500);
    }
    const scene::Color color = first->color();
    EXPECT_EQ(color & 0x00FF00, 0u);
    EXPECT_NEAR(color >> 16, 128, 8);
    for (const scene::DisplayObject* pulsed :
         std::initializer_list<const scene::DisplayObject*>{quad.get(), second.get(), text.get(), loose.get()})
        EXPECT_EQ(pulsed->color(), color);
    for (const scene::DisplayObject* kept :
         std::initializer_list<const scene::DisplayObject*>{target.get(), inner.get(), strike.get()})
        EXPECT_EQ(kept->color(), scene::white);
    advance(300);
    EXPECT_EQ(first->color(), color);
}

TEST_F(AnimationsTest, ATextIsTypedOutAndTakenBackByCharacters)
{
    Text text(100, 20);
    CycleAnimationText typing(text, "éé", "éé..");
    typing.play();
    // Samples 2000 ms in steps of 50 and records a text when it differs from the last one.
    for (int step = 0; step < 40; ++step) {
        if (heard.empty() || heard.back() != text.text())
            heard.push_back(text.text());
        advance(50);
    }
    EXPECT_EQ(heard, (Names{"éé", "éé.", "éé..", "éé.", "éé"}));
}

} // namespace

} // namespace fc::ui
