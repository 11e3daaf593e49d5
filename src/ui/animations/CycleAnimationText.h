#pragma once

#include "ui/animations/CycledAnimation.h"
#include "ui/text/Text.h"

namespace fc::ui {

/// Types a text out and takes it back, over and over: "Loading" to "Loading...". Only the length of `start` counts.
class CycleAnimationText : public CycledAnimation {
public:
    CycleAnimationText(Text& text, const std::string& start, const std::string& end, double time = 1,
                       EaseFunction ease = Ease::sineInOut);
};

} // namespace fc::ui
