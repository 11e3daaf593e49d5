/*
 * Drags, flicks, wheels and taps on scrolling containers, and checks the content offset, the
 * glide, the scrollbars and the visibility of children. Offsets are negative: 1000 px of content
 * in a view of 400 scrolls from 0 to -600. The later tests cover a list that stacks its items and
 * a tab set that turns whole pages, which rest on the same kind of content offset.
 */
#include "support/ui/UiTest.h"
#include "ui/containers/SlideTabSet.h"
#include "ui/controls/ButtonBackgroundQuad.h"
#include "ui/lists/FiniteList.h"

namespace fc::ui {

namespace {

struct ScrollerTest : UiTest {
    ScrollerTest()
    {
        // A frame lasts 20 ms, so the 100 px of flick() in 5 steps take 100 ms. The expected glide
        // lengths and durations depend on this speed.
        stage.setFrameRate(50);
        scroller->addChild(box(300, 1000));
        scroller->resize(300, 400);
    }

    double y() const { return scroller->content().y(); }

    /// Upwards at 1000 px/s. The first 20 of the finger's 100 come before it counts as a drag.
    void flick() { drag({100, 300}, {100, 200}, 5); }

    std::shared_ptr<Scroller> scroller = root().add<Scroller>();
};

TEST_F(ScrollerTest, TheBarShowsThePartInView)
{
    const auto& bar = scroller->scrollbars().vertical();
    EXPECT_FALSE(scroller->scrollbars().horizontal().visible());
    scroller->scrollTo(0, -5000);
    EXPECT_EQ(y(), -600);
    // The bar takes the share in view, 400 * 400 / 1000 = 160, and at the end of the content
    // starts at 400 - 160 = 240.
    EXPECT_EQ(bar.bounds(), (Rect{292, 240, 8, 160}));

    wheel({100, 100}, 1);
    EXPECT_EQ(y(), -570);
    advance(900);
    EXPECT_EQ(bar.alpha(), 0.7);
    advance(700);
    EXPECT_EQ(bar.alpha(), 0);

    // The middle of the bar goes to the finger: at 200 the bar starts at 120 of its 240 px of
    // travel, which is half of the 600 px scroll range.
    drag({296, 190}, {296, 200}, 1);
    EXPECT_EQ(y(), -300);
}

TEST_F(ScrollerTest, AFlickGlides)
{
    flick();
    EXPECT_EQ(y(), -80);
    EXPECT_NEAR(scroller->tween()->duration(), 1.778, 0.001);
    advance(1780);
    EXPECT_EQ(y(), -80 - 316);
}

TEST_F(ScrollerTest, AGlideThatMeetsTheEndIsCutShort)
{
    scroller->scrollTo(0, -420);
    flick();
    // The drag leads to -500, so 100 px remain of a glide that would cover about 316. The time
    // shrinks in proportion: 1.778 * 100 / 316.2 = 0.5623 s.
    EXPECT_NEAR(scroller->tween()->duration(), 0.5623, 0.001);
    advance(600);
    EXPECT_EQ(y(), -600);
}

TEST_F(ScrollerTest, AFingerThatRestsOrTapsStopsTheGlideAndTheBarsStillFade)
{
    press({100, 300});
    moveTo({100, 200});
    // Four frames of rest, 80 ms, are enough for the earlier movement not to count as speed at the
    // release.
    frames(4);
    release({100, 200});
    EXPECT_FALSE(scroller->isScrolling());
    flick();
    tap({100, 100});
    EXPECT_FALSE(scroller->isScrolling());
    advance(4000);
    EXPECT_EQ(scroller->scrollbars().vertical().alpha(), 0);
}

TEST_F(ScrollerTest, APullPastTheTopResistsAndSpringsBack)
{
    drag({100, 100}, {100, 150}, 1);
    EXPECT_EQ(y(), 29);
    advance(200);
    EXPECT_GT(y(), 0);
    advance(200);
    EXPECT_EQ(y(), 0);
    EXPECT_TRUE(scroller->tween()->completed());

    scroller->elastic = 0;
    drag({100, 100}, {100, 150}, 1);
    EXPECT_EQ(y(), 0);
}

TEST_F(ScrollerTest, EmptySpaceIsHitWithinItsSizeWithOrWithoutAMask)
{
    scroller->removeChildren();
    scroller->update();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(scroller->hitTest({100, 399}), scroller.get());
        EXPECT_EQ(scroller->hitTest({100, 401}), nullptr);
        // The first round ran with the mask in place; the second repeats both hits without it.
        scroller->setMask(nullptr);
    }
}

TEST_F(ScrollerTest, ScrollsToAChildAndFiltersWhatIsOutOfView)
{
    const auto child = scroller->addChild(box(50, 50));
    child->setY(700);
    scroller->setVisibleFilter(true);
    scroller->scrollTo(0, -300);
    // The view covers 300 to 700, and a child that begins exactly at 700 is outside it.
    EXPECT_FALSE(child->visible());
    scroller->centerToChild(*child);
    // The child's middle, 700 + 25, goes to the middle of the view, 200, hence an offset of -525.
    EXPECT_EQ(y(), -525);
    EXPECT_TRUE(child->visible());
    EXPECT_EQ(scroller->scrollToChild(root()), nullptr);
}

TEST_F(ScrollerTest, AFiniteListRestacksEvenTheItemsThatItsFilterHid)
{
    const auto list = root().add<FiniteList>();
    list->setVisibleFilter(true);
    list->resize(400, 55);
    const auto first = list->addItem(box(1, 50));
    list->addItem(box(1, 80));
    const auto last = list->addItem(box(1, 30));
    // Adding an item again takes up no second place: it still sits at 50 + 10 + 80 + 10 = 150.
    list->addItem(last);
    EXPECT_EQ((Point{last->w(), last->y()}), (Point{400, 150}));
    list->removeItem(*first);
    EXPECT_EQ(last->y(), 90);
    EXPECT_FALSE(last->visible());
}

struct SlideTabSetTest : UiTest {
    SlideTabSetTest()
    {
        tabs->itemSpacing = 20;
        tabs->resize(500, 300);
        for (int page = 0; page < 3; ++page)
            tabs->addTab(box(500, 300));
        tabs->resize(500, 300);
    }

    std::shared_ptr<SlideTabSet> tabs = root().add<SlideTabSet>();
};

TEST_F(SlideTabSetTest, ASwipeTurnsOnePageAndTakesTheTouchFromAButton)
{
    const auto button = tabs->tabs()[0].container->add<Button>();
    button->addBackground(std::make_shared<ButtonBackgroundQuad>());
    button->resize(500, 300);
    button->click = {this, note("click")};
    drag({480, 100}, {20, 100}, 4);
    advance(500);
    EXPECT_EQ(tabs->current(), 1);
    // One page is 500 wide plus 20 of spacing. The swipe of 460 px turns a single page, and the
    // button beneath gets no click.
    EXPECT_EQ(tabs->content().x(), -520);
    EXPECT_EQ(button->state(), ButtonState::up);
    EXPECT_EQ(heard, Names{});

    // A mostly vertical drag, 60 across and 260 down, does not turn the page.
    drag({100, 20}, {160, 280});
    advance(500);
    EXPECT_EQ(tabs->content().x(), -520);
}

TEST_F(SlideTabSetTest, ADotThatLooksDisabledStillShowsItsPage)
{
    const auto dots = root().addChild(tabs->createPageIndicator([] {
        auto dot = std::make_shared<Button>();
        dot->addBackground(std::make_shared<ButtonBackgroundQuad>());
        dot->minClickDisabledTime = 0;
        return dot;
    }));
    EXPECT_EQ(dots->w(), 80);
    tap(*tabs->tabs()[2].button);
    EXPECT_EQ(tabs->current(), 2);
    EXPECT_EQ(tabs->tabs()[0].button->state(), ButtonState::disabled);
    EXPECT_EQ(tabs->tabs()[2].button->state(), ButtonState::up);
}

} // namespace

} // namespace fc::ui
