#include "ui/animations/CycleAnimationText.h"

#include "platform/runtime/Utf8.h"

namespace fc::ui {

namespace {

/// How many characters of `whole` the text shows.
TweenProperties shownLength(Text& text, const std::string& whole, std::size_t start, std::size_t end)
{
    const auto show = [&text, whole](double length) { text.setText(Utf8::substr(whole, 0, toUint32(length))); };
    return prop::custom(
        text, "len", [start] { return start; }, show, end);
}

} // namespace

// The swing goes one past the last character, so that the whole text stays for a while.
CycleAnimationText::CycleAnimationText(Text& text, const std::string& start, const std::string& end, double time,
                                       EaseFunction ease)
    : CycledAnimation(shownLength(text, end, Utf8::length(start), Utf8::length(start)),
                      shownLength(text, end, Utf8::length(start), Utf8::length(end) + 1), time, ease)
{}

} // namespace fc::ui
