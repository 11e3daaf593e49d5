/*
 * Adds and removes views in quick succession, so that requests meet transitions still under way,
 * and checks which view ends up current. A view has to be hidden before the next one is shown, and
 * the heard list records the hide and show signals as "-" and "+" with the view's name. Returned
 * promises settle with the view that was finally shown, which need not be the one requested.
 */
#include "ui/containers/ViewStack.h"
#include "support/ui/UiTest.h"

namespace fc::ui {

namespace {

struct ViewStackTest : UiTest {
    ViewStackTest()
    {
        stack->signalViewShow.add(this, [this](const ViewStack::View& view) { heard.push_back("+" + view->name); });
        stack->signalViewHide.add(this, [this](const ViewStack::View& view) { heard.push_back("-" + view->name); });
        stack->addView(a);
        // Lets the first show finish and forgets its signal, so a test starts with A at rest and
        // an empty list.
        advance(300);
        heard.clear();
    }

    static ViewStack::View view(std::string name)
    {
        auto made = box(10, 10);
        made->name = std::move(name);
        return made;
    }

    std::shared_ptr<ViewStack> stack = root().add<ViewStack>();
    ViewStack::View a = view("A");
    ViewStack::View b = view("B");
    ViewStack::View c = view("C");
};

TEST_F(ViewStackTest, TheLastRequestDuringAHideWins)
{
    const auto first = stack->addView(b);
    advance(100);
    // B is still waiting for A to hide, so C takes its place. B gets no parent and no signal, and
    // both promises give C.
    const auto second = stack->addView(c);
    advance(500);
    EXPECT_EQ(heard, (Names{"-A", "+C"}));
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_FALSE(a->visible() || a->touchable());
    EXPECT_EQ(first.value(), c);
    EXPECT_EQ(second.value(), c);
}

TEST_F(ViewStackTest, TwoRequestsInOneTurnOnAnEmptyStackBothEndWithTheSecond)
{
    stack->removeView(a);
    advance(300);
    const auto first = stack->addView(b);
    const auto second = stack->addView(c);
    advance(300);
    EXPECT_EQ(heard, (Names{"-A", "+C"}));
    EXPECT_EQ(first.value(), c);
    EXPECT_EQ(second.value(), c);
}

TEST_F(ViewStackTest, AShowThatIsCutShortDoesNotEndTheNextOne)
{
    stack->addView(b);
    advance(400);
    // B is still being shown at 400 ms. Its hide is signalled first and its interrupted show
    // settles after that, hence "-B" before "+B".
    stack->addView(c);
    advance(100);
    EXPECT_EQ(heard, (Names{"-A", "-B", "+B"}));
    stack->addView(a);
    EXPECT_EQ(stack->current, a);
    EXPECT_FALSE(c->visible());
}

TEST_F(ViewStackTest, RemovingTheCurrentViewShowsTheTopMostOther)
{
    stack->addView(b);
    stack->addView(c);
    advance(600);
    const auto removed = stack->removeView(c, true);
    // The view leaves the stack at once, while its parent is checked after the transition.
    EXPECT_FALSE(stack->hasView(*c));
    advance(600);
    EXPECT_EQ(removed.value(), b);
    EXPECT_EQ(c->parent(), nullptr);
}

TEST_F(ViewStackTest, DisposingAViewInTransitionDoesNotStallTheStack)
{
    stack->addView(b);
    advance(100);
    stack->removeView(a, true);
    advance(300);
    // B is disposed in the middle of its show. The transition has to end all the same, or later
    // requests would wait for it.
    b->dispose();
    advance(200);
    EXPECT_EQ(stack->current, b);
    EXPECT_FALSE(stack->inTransition());
}

TEST_F(ViewStackTest, NoViewIsNeitherAddedNorRemoved)
{
    for (const bool adding : {true, false}) {
        SCOPED_TRACE(adding ? "add" : "remove");
        const auto done = adding ? stack->addView(nullptr, true) : stack->removeView(nullptr, true);
        advance(600);
        EXPECT_EQ(done.value(), nullptr);
        EXPECT_EQ(stack->views, std::vector{a});
        EXPECT_EQ(stack->current, a);
        EXPECT_TRUE(a->visible());
    }
}

TEST_F(ViewStackTest, RemovingAllWaitsForTheTransition)
{
    stack->signalViewRemoved.add(this, note("removed"));
    stack->addView(b, true);
    const auto removed = stack->removeAllViews(true);
    advance(500);
    EXPECT_FALSE(removed.completed());
    advance(100);
    // The views come back in reverse order of adding. The listener above shows that removing them
    // this way sends no "removed" signal.
    EXPECT_EQ(removed.value(), (std::vector{b, a}));
    EXPECT_EQ(stack->numChildren(), 0);
    EXPECT_EQ(heard, (Names{"-A", "+B"}));
}

} // namespace

} // namespace fc::ui
