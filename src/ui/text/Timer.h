#pragma once

#include "ui/listeners/FrameListener.h"

namespace fc::scene {
class TextField;
}

namespace fc::ui {

/// Makes a text count down, or up, in real time. It counts only while the text is on the stage, and catches up in the
/// first frame after an absence or a pause. Times are milliseconds.
class Timer : public Lifetime {
public:
    explicit Timer(std::shared_ptr<scene::TextField> textField, std::string finalText = {},
                   std::string_view format = "{H}:{m}:{s}");

    /// Shows the time at once and starts towards the final one. It signals nothing, even when the two are equal.
    void setTime(double ms, double finalMs = 0);
    double ms() const { return time_; }
    /// From 0 to 1 when counting up from 0, and from -1 to 0 when counting down to it.
    double progress() const { return time_ / (finalTime_ - initialTime_); }

    void pause() { paused_ = true; }
    void unpause() { paused_ = false; }
    void dispose();

    /// Unless empty, it is shown in place of the final time.
    std::string finalText;
    std::function<std::string(double ms)> formatter;
    /// Every counted frame. In the last one, ms() may lie beyond the final time.
    Signal<> signalUpdate;
    Signal<> signalComplete;

private:
    void onFrame();
    void show();

    std::shared_ptr<scene::TextField> textField_;
    FrameListener frames_;
    double time_ = 0;
    double initialTime_ = 0;
    double finalTime_ = 0;
    double timestamp_ = 0;
    int sign_ = 1;
    bool paused_ = false;
};

} // namespace fc::ui
