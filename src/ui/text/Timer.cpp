/*
 * Moves a time towards its final value by the real time between frames and writes it into a text
 * field. setTime() fixes both ends, the direction and the first timestamp, from which onFrame()
 * goes on.
 */
#include "ui/text/Timer.h"

#include "foundation/utils/TimeUtils.h"
#include "platform/runtime/Loop.h"
#include "platform/scene/text/TextField.h"

#include <utility>

namespace fc::ui {

Timer::Timer(std::shared_ptr<scene::TextField> textField, std::string finalText, std::string_view format)
    : finalText(std::move(finalText)),
      formatter(TimeUtils::createTimeFormatter(std::string(format))),
      textField_(std::move(textField)),
      frames_(textField_.get(), this, [this] { onFrame(); })
{}

void Timer::setTime(double ms, double finalMs)
{
    time_ = initialTime_ = ms;
    finalTime_ = finalMs;
    sign_ = ms > finalMs ? -1 : 1;
    timestamp_ = Loop::current().runTime();
    show();
}

void Timer::dispose()
{
    signalUpdate.removeAll();
    signalComplete.removeAll();
    frames_.dispose();
    dropCallbacks();
}

void Timer::onFrame()
{
    // The timestamp is left alone here, so the first frame after a pause adds the whole gap.
    if (paused_ || time_ == finalTime_)
        return;
    const double now = Loop::current().runTime();
    time_ += (now - std::exchange(timestamp_, now)) * sign_;

    // A listener may dispose or destroy the timer.
    const Owner self = this;
    signalUpdate.dispatch();
    // The sign lets one comparison serve both directions: counting down to 0, a time of -5 becomes
    // 5, which is past the end.
    if (self.alive() && time_ * sign_ >= finalTime_ * sign_) {
        time_ = finalTime_;
        signalComplete.dispatch();
    }
    if (self.alive())
        show();
}

void Timer::show()
{
    textField_->setText(time_ == finalTime_ && !finalText.empty() ? finalText : formatter(time_));
}

} // namespace fc::ui
