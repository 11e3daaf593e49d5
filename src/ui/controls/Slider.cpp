/*
 * Turns touches on a progress bar into progress. A touch's x goes through moveTo to setProgress,
 * whose update() places the cursor and writes the callout's text; listeners are told last, so they
 * find the slider already up to date.
 */
#include "ui/controls/Slider.h"

#include "foundation/utils/StringUtils.h"
#include "ui/containers/Callout.h"

namespace fc::ui {

Slider::Slider()
{
    touchListener_.dragDistance = 0;
    touchListener_.down = {this, [this] { moveTo(touchListener_.startPoint().x); }};
    touchListener_.move = {this, [this] {
                               if (touchListener_.isDragging())
                                   moveTo(touchListener_.stopPoint().x);
                           }};
}

void Slider::addCursor(std::shared_ptr<DisplayObject> newCursor, double offsetX)
{
    cursor = addChild(std::move(newCursor));
    cursorOffsetX = offsetX;
    if (background)
        cursor->setY((background->height() - cursor->height()) / 2);
    update();
}

void Slider::addCallout(std::shared_ptr<Callout> newCallout)
{
    callout = std::move(newCallout);
    callout->setTarget(cursor.get());
    callout->setFollow(true);
    if (!callout->parent())
        addChild(callout);
}

void Slider::setH(double h)
{
    ProgressBar::setH(h);
    if (cursor)
        cursor->setY((h - cursor->height()) / 2);
}

void Slider::update()
{
    ProgressBar::update();
    // The cursor travels the width less its own visible width. With w() 200, a picture 40 wide and
    // an offset of 10, the visible width is 20, and half the progress gives 180 * 0.5 - 10 = 80,
    // which centres the picture on 100.
    if (cursor)
        cursor->setX((w() - cursorWidth()) * shownProgress() - cursorOffsetX);
    if (callout)
        callout->setText(StringUtils::roundNumber(value()));
}

void Slider::moveTo(double x)
{
    // The reverse of the placing in update(): in that example, a touch at 100 gives (100 - 10) /
    // 180 = 0.5.
    setProgress((x - cursorWidth() / 2) / (w() - cursorWidth()));
    // Sends the stored progress, after snapping and limiting, rather than the raw position.
    signalChange.dispatch(progress());
    if (callout)
        callout->show(0);
}

} // namespace fc::ui
