#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/scene/Color.h"

#include <optional>
#include <string>

namespace fc::scene {

enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };
/// The directions in which a text's box follows the text.
enum class AutoSize { none, horizontal, vertical, bothDirections };

struct TextFormat {
    /// The size at which a bitmap font was made.
    static constexpr double nativeSize = -1;

    /// A registered bitmap font, or else a system font. A name that is neither gives the system's default.
    std::string font = "Arial";
    double size = 12;
    Color color = black;
    /// A bitmap font has only its own weight and slant.
    bool bold = false;
    bool italic = false;
    bool underline = false;
    HAlign horizontalAlign = HAlign::center;
    VAlign verticalAlign = VAlign::center;
    bool kerning = true;
    /// Extra space between lines, and between letters.
    double leading = 0;
    double letterSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

/// In the text's own units.
struct TextShadow {
    Point offset{2, 2};
    Color color = black;
    double alpha = 0.5;
    double blur = 0;
    /// Multiplies the blurred shadow's opacity.
    double strength = 1;

    bool operator==(const TextShadow&) const = default;
};

/// How glyphs are drawn. Whether a bitmap font is a distance field is said by its description.
struct TextStyle {
    std::optional<TextShadow> shadow;

    bool operator==(const TextStyle&) const = default;
};

} // namespace fc::scene
