/*
 * Slides the panel by its horizontal pivot alone: the owner's position stays put while a tween or
 * the finger shifts the pivot between 0 and the width. Taps, setOpen() and drags that moved the
 * panel meet in toggle(), which flips the state, replaces the running slide and dispatches the
 * signals. setW() keeps the pivot, the slide's target and the handle in step with the width.
 */
#include "ui/containers/SidePanel.h"

namespace fc::ui {

namespace {
constexpr double slideTime = 0.4;
}

SidePanel::SidePanel()
{
    touchListener_.move = {this, [this] { onMove(); }};
    touchListener_.up = {this, [this] { onUp(); }};
    touchListener_.click = {this, [this] { toggle(); }};
}

void SidePanel::addChildAt(std::shared_ptr<DisplayObject> child, int index)
{
    Container::addChildAt(std::move(child), index);
    if (button && button->parent() == this)
        Container::addChildAt(button, numChildren());
}

void SidePanel::addBackground(std::shared_ptr<DisplayObject> newBackground)
{
    background = std::move(newBackground);
    addChildAt(background, 0);
}

void SidePanel::addButton(std::shared_ptr<Button> handle)
{
    button = std::move(handle);
    touchListener_.listen(button.get());
    addChild(button);
}

void SidePanel::setHAlign(HAlign side)
{
    if (std::exchange(hAlign_, side) == side)
        return;
    // The sides have opposite resting pivots, so the panel jumps to the new one; setW() then moves
    // the handle to the other edge.
    setPivotX(getPivotX(open_));
    setW(w());
}

void SidePanel::toggle(std::optional<bool> open, bool animate)
{
    // An empty optional equals neither state. A given state that gets past here is the opposite
    // one, so the flip below suits both cases.
    if (open == open_)
        return;
    open_ = !open_;
    updateButton();
    // Two slides at once would both write the pivot.
    stopSlide();
    if (animate)
        slide_ = Tween::to(slideTime, prop::pivotX(*this, getPivotX(open_)), open_ ? showAnimation : hideAnimation);
    else
        setPivotX(getPivotX(open_));
    (open_ ? signalOpen : signalClose).dispatch();
    signalToggle.dispatch(open_);
}

void SidePanel::stopSlide()
{
    if (slide_)
        slide_->kill();
}

void SidePanel::updateButton()
{
    if (!button || !button->icon)
        return;
    button->icon->setScaleX(open_ ? -1 : 1);
    // The pivot at its far edge keeps the mirrored icon in its place.
    button->icon->setPivotX(open_ ? button->icon->width() : 0);
}

void SidePanel::setW(double w)
{
    // Read before the base changes the width: pivot 100 of 200 becomes 150 of 300, so a half-open
    // panel stays half open.
    const double proportion = this->w() != 0 ? pivotX() / this->w() : 0;
    Container::setW(w);
    // A closed left panel rests at a pivot of w, so 0 is taken to mean that it had no width yet,
    // and it starts out shut.
    const bool neverPlaced = proportion == 0 && !open_ && hAlign_ == HAlign::left;
    setPivotX(neverPlaced ? w : proportion * w);
    if (slide_)
        slide_->setEndValue("pivotX", getPivotX(open_));
    if (background)
        background->setWidth(w);
    if (button)
        button->setX(hAlign_ == HAlign::left ? w : 0);
}

void SidePanel::setH(double h)
{
    Container::setH(h);
    if (background)
        background->setHeight(h);
    if (button)
        button->setY(half(h - button->h()));
}

void SidePanel::onMove()
{
    // The handle moves with the panel, so this is only the way that the panel has not followed yet.
    const double lag = touchListener_.startPoint().x - touchListener_.stopPoint().x;
    // For a closed left panel 200 wide, a finger 30 to the right gives a lag of -30 and a pivot of
    // 170. The clamp stops it at fully open or shut.
    setPivotX(std::max(0.0, std::min(w(), pivotX() + (hAlign_ == HAlign::left ? lag : -lag))));
}

void SidePanel::onUp()
{
    // However short, a drag that left the resting pivot flips the state, and the slide goes on
    // from there.
    if (touchListener_.isDragging() && pivotX() != getPivotX(open_))
        toggle();
    else
        setPivotX(getPivotX(open_));
}

void SidePanel::dispose()
{
    stopSlide();
    touchListener_.dispose();
    Container::dispose();
}

} // namespace fc::ui
