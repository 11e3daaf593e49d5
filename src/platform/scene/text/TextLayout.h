#pragma once

#include "platform/scene/text/TextFormat.h"

namespace fc::scene {

class Painter;

/// A text in one font, broken into lines and placed in a box.
class TextLayout {
public:
    /// Sums of scaled advances are not exact, and a box that was measured from a text must hold it.
    static constexpr double slack = 0.01;

    struct Measure {
        Point size;
        /// Whether a word was too long for a line of its own.
        bool brokeWord = false;
    };

    virtual ~TextLayout() = default;

    /// Breaks the text into lines. Without a width, it breaks only where it says so.
    virtual void breakLines(double fontSize, std::optional<double> width) = 0;
    /// Aligns the lines in a box.
    virtual void place(Point box, double scrollY) = 0;
    virtual void paint(Painter& painter) = 0;

    double fontSize() const { return fontSize_; }
    const Measure& measure() const { return measure_; }
    /// What the placed glyphs cover.
    const Rect& ink() const { return ink_; }

protected:
    /// How much of the free room goes before the text.
    static double share(HAlign align) { return align == HAlign::left ? 0 : align == HAlign::center ? 0.5 : 1; }
    static double share(VAlign align) { return align == VAlign::top ? 0 : align == VAlign::center ? 0.5 : 1; }

    double fontSize_ = 0;
    Measure measure_;
    Rect ink_;
};

} // namespace fc::scene
