/*
 * Counts down on an opaque full-screen view, with a number and a bar that fills. A timer swaps the
 * text and signals the end once, while update() derives number and bar from the clock at every
 * frame. Closing does not wait for the countdown, so signalClosed may come without signalElapsed.
 */
#include "display/Placard.h"

#include "platform/runtime/Loop.h"
#include "platform/runtime/Numbers.h"
#include "platform/scene/text/TextField.h"

namespace fc::display {

Placard::Placard(const Content& content)
    : FullScreenView(content.title, 1), content_(content), start_(Loop::current().runTime())
{
    name = "placard";
    bar_ = add<Shape>();
    countdown_ = addChild(makeLabel(textFormat(u(96), scene::white, true)));
    message_ = addChild(makeLabel(textFormat(u(22), 0xCCCCCC, false), content.text));

    signalEnterFrame.add(this, [this] { update(); });
    Loop::current().after(this, content.seconds * 1000, [this] {
        message_->setText(content_.endText);
        signalElapsed.dispatch();
    });
}

void Placard::reposition()
{
    FullScreenView::reposition();
    const Rect area = stageArea();
    countdown_->setWidth(area.width);
    countdown_->setY(half(area.height) - u(140));
    message_->setWidth(area.width - 2 * u(40));
    message_->setPosition(u(40), half(area.height) + u(50));
    update();
}

void Placard::close()
{
    // Listeners hear of it before the placard is taken off the stage.
    signalClosed.dispatch();
    dispose();
}

double Placard::secondsLeft() const
{
    // runTime() counts milliseconds. Frames go on after the end, so the result stops at 0.
    return std::max(0.0, content_.seconds - (Loop::current().runTime() - start_) / 1000);
}

void Placard::update()
{
    // Rounded up, 4.2 seconds show as 5, and 0 appears only when the time is over.
    countdown_->setText(numberText(std::ceil(secondsLeft())));

    const Rect area = stageArea();
    const Rect track(half(area.width - u(400)), half(area.height), u(400), u(12));
    Rect played = track;
    // Never narrower than it is high, so the round ends fit.
    played.width = std::max(track.height, track.width * (1 - secondsLeft() / content_.seconds));
    bar_->clear();
    bar_->drawRect(track, {0x333333}, track.height / 2);
    bar_->drawRect(played, {0x4CAF50}, track.height / 2);
}

} // namespace fc::display
