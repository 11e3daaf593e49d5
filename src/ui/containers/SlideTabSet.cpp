/*
 * Turns pages by keeping the scroller locked and unlocking it sideways only while a swipe is under
 * way. onMove() recognises the swipe, onUp() picks the current page or a neighbour, and showTab()
 * makes it current and scrolls to it. Dots and other listeners follow through signalChange, which
 * a resize dispatches as well.
 */
#include "ui/containers/SlideTabSet.h"

#include "ui/layouts/LayoutHorizontal.h"

namespace fc::ui {

namespace {
constexpr double slideTime = 0.5;
constexpr double swipeDistance = 50;
/// How much of a swipe's path must be sideways.
constexpr double swipeStraightness = 0.95;
constexpr int dotSize = 16;
} // namespace

SlideTabSet::SlideTabSet()
{
    setVisibleFilter(true);
    scrollbarsShow = scrollingX = scrollingY = false;
}

std::shared_ptr<Tween> SlideTabSet::showTab(int index)
{
    if (index < 0 || index >= std::ssize(tabs_))
        return nullptr;
    current_ = index;
    signalChange.dispatch();
    // Reads current_ again rather than index: a listener may have asked for another page during
    // the dispatch.
    return scrollToChild(*tabs_[current_].container, slideTime);
}

void SlideTabSet::enableButtonsExceptCurrent()
{
    for (int index = 0; index < std::ssize(tabs_); ++index)
        if (const auto& button = tabs_[index].button)
            button->setEnabled(index != current_);
}

std::shared_ptr<Container>
SlideTabSet::createPageIndicator(const std::function<std::shared_ptr<Button>()>& createButton)
{
    auto dots = std::make_shared<Container>();
    for (int index = 0; index < std::ssize(tabs_); ++index) {
        // The dot takes the place of the button given to addTab(). A page added after this call
        // gets no dot.
        const auto dot = tabs_[index].button = dots->addChild(createButton());
        dot->resize(dotSize, dotSize);
        dot->click = {this, [this, index] { showTab(index); }};
    }
    dots->setLayout<LayoutHorizontal>(dotSize, HAlign::center, VAlign::center).update(true);
    signalChange.add(this, [this] { updateDots(); });
    // Gives the new dots their first look; other listeners hear it too.
    signalChange.dispatch();
    return dots;
}

void SlideTabSet::updateDots()
{
    // Only the look changes, so the dots that seem disabled still take clicks.
    for (int index = 0; index < std::ssize(tabs_); ++index)
        if (const auto& dot = tabs_[index].button)
            dot->setState(index == current_ ? ButtonState::up : ButtonState::disabled);
}

void SlideTabSet::resize(double width, double height)
{
    Scroller::resize(width, height);
    int x = 0;
    // Pages 300 wide with a spacing of 20 stand at 0, 320 and 640, and the content becomes 960
    // wide.
    for (const Tab& tab : tabs_) {
        tab.container->resize(width, height);
        tab.container->setPosition(x, 0);
        x = toInt32(x + width + itemSpacing);
    }
    content().setW(x);
    // The old scroll position no longer fits the new page width, so the current page is brought
    // into view without a slide.
    if (const auto slide = showTab(current_))
        slide->jumpToEnd();
}

void SlideTabSet::onMove()
{
    const double sideways = std::abs(touchListener_.stopPoint().x - touchListener_.startPoint().x);
    // With 60 sideways, a distance of 62 passes (58.9 needed) and one of 64 does not (60.8).
    if (sideways > swipeDistance && sideways > swipeStraightness * touchListener_.distance()) {
        // Must precede the base call below, which is to see scrolling as allowed.
        scrollingX = true;
        if (scene::Touch* touch = touchListener_.touches().front(); touch->target() != this)
            touch->setTarget(this);
        touchListener_.event()->stopImmediatePropagation();
    }
    Scroller::onMove();
}

void SlideTabSet::onUp()
{
    Scroller::onUp();
    // Locked again only after the base has handled the release.
    scrollingX = false;
    // The glide only says which way to go: a swipe turns one page at most.
    int page = current_;
    if (isScrolling()) {
        // For pages 300 wide with a spacing of 20, a glide ending at x = -700 gives 2.19, so 2;
        // from page 0 that still turns to page 1 only.
        const double reached = roundHalfUp(-tween()->endValue("x").value_or(0) / (w() + itemSpacing));
        if (reached > page && page + 1 < std::ssize(tabs_))
            ++page;
        else if (reached < page && page > 0)
            --page;
    }
    showTab(page);
}

} // namespace fc::ui
