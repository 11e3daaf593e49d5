#pragma once

#include "baker/Canvas.h"

#include <string>

// Pictures and outlines that come from files and fonts. Each function throws when its source is missing.
namespace baker {

/// An SVG file at its own size.
Canvas svg(const std::filesystem::path& file);
/// An SVG file fitted into a picture of the given size.
Canvas svg(const std::filesystem::path& file, int width, int height);

/// A Noto Color Emoji without its margins. It is a bitmap of some 128 pixels, so do not draw it much larger.
Canvas emoji(const std::string& character);

/// The outline of a Material icon, such as "sports_soccer", fitted into `box`.
Path icon(const std::string& name, Rect box);

/// The outline of a line of text, fitted into `box`. `font` is a Pango description without a size.
Path lettering(const std::string& text, Rect box, const std::string& font = "Roboto Condensed, Bold");

} // namespace baker
