#pragma once

#include "ui/Align.h"

#include <memory>

namespace fc::ui {

using scene::AutoSize;

constexpr bool growsHorizontally(AutoSize autoSize)
{
    return autoSize == AutoSize::horizontal || autoSize == AutoSize::bothDirections;
}

constexpr bool growsVertically(AutoSize autoSize)
{
    return autoSize == AutoSize::vertical || autoSize == AutoSize::bothDirections;
}

constexpr AutoSize autoSizeOf(bool horizontal, bool vertical)
{
    if (horizontal)
        return vertical ? AutoSize::bothDirections : AutoSize::horizontal;
    return vertical ? AutoSize::vertical : AutoSize::none;
}

/// The look and the box of a Text.
struct TextSettings : scene::TextFormat {
    explicit TextSettings(std::string font = "Arial", double size = nativeSize, scene::Color color = scene::white,
                          bool bold = false, HAlign horizontalAlign = HAlign::center,
                          VAlign verticalAlign = VAlign::center)
        : TextFormat{.font = std::move(font),
                     .size = size,
                     .color = color,
                     .bold = bold,
                     .horizontalAlign = horizontalAlign,
                     .verticalAlign = verticalAlign}
    {}

    /// Shrinks the font until the text fits the box.
    bool autoScale = true;
    AutoSize autoSize = AutoSize::none;
    /// A short text shares its draw call with its neighbours; see Text::setAutoBatchable().
    bool autoBatchable = true;
    /// The box grows with the text up to the maximum width, then wraps up to the maximum height, then the font shrinks.
    bool autoFill = false;
    int maxWidth = 0;
    int maxHeight = 0;
    /// A width of 0 leaves the text's own; a height of 0 stands for the font size.
    int width = 0;
    int height = 0;
    /// The look of a text that the bitmap font cannot show. Copies share it, so it is replaced and never changed.
    std::shared_ptr<const TextSettings> fallback;
    std::optional<scene::TextStyle> style;

    /// A box that grows never shrinks its font and a fixed one does, so the setters also decide `autoScale`.
    bool autoSizeH() const { return growsHorizontally(autoSize); }
    bool autoSizeV() const { return growsVertically(autoSize); }
    void setAutoSizeH(bool grows) { setGrowth(autoSizeOf(grows, autoSizeV())); }
    void setAutoSizeV(bool grows) { setGrowth(autoSizeOf(autoSizeH(), grows)); }

private:
    void setGrowth(AutoSize growth)
    {
        autoSize = growth;
        autoScale = growth == AutoSize::none;
    }
};

} // namespace fc::ui
