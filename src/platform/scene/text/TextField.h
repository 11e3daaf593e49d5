#pragma once

#include "platform/scene/DisplayContainer.h"
#include "platform/scene/text/TextFormat.h"

namespace fc::scene {

class TextLayout;

/// A text in a box. It is laid out when it is next measured or drawn, and only if something has changed; that needs no
/// window. Children are drawn above the glyphs and do not count for the bounds.
class TextField : public DisplayContainer {
public:
    TextField(double width, double height, std::string text = {}, TextFormat format = {});
    ~TextField() override;

    const std::string& text() const { return text_; }
    virtual void setText(std::string text);

    /// It may be changed in place: `label->format().color = red;`.
    TextFormat& format() { return format_; }
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format) { format_ = format; }

    const std::optional<TextStyle>& style() const { return style_; }
    void setStyle(const std::optional<TextStyle>& style) { change(style_, style); }

    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize autoSize) { change(autoSize_, autoSize); }
    /// Shrinks the font until the text fits the box. Otherwise the lines that do not fit are left out, except the
    /// first.
    bool autoScale() const { return autoScale_; }
    void setAutoScale(bool autoScale) { change(autoScale_, autoScale); }
    /// Whether the glyphs may share a draw call with what is drawn beside them; a text that may not has one of its own.
    bool batchable() const { return batchable_; }
    void setBatchable(bool batchable) { batchable_ = batchable; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap) { change(wordWrap_, wordWrap); }

    /// With a system font, reads b, i, u, a, br, p and font (color and size), and drops any other tag.
    bool isHtmlText() const { return html_; }
    void setHtmlText(bool html) { change(html_, html); }
    /// With a system font, how much of a text that is taller than the box lies above it.
    double scrollY() const { return scrollY_; }
    void setScrollY(double scrollY) { change(scrollY_, scrollY); }

    /// What the glyphs cover, in the field's own space.
    Rect textBounds() const;
    /// The width of the longest line and the height of all lines, whether the box shows them or not.
    double textWidth() const;
    double textHeight() const;
    /// The font size after shrinking.
    double drawnSize() const;
    /// How often the text has been laid out.
    int layoutCount() const { return layoutCount_; }

    /// These resize the box; the glyphs keep their size.
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// The bounds of the box.
    Rect getBounds(const DisplayObject* space) const override;
    DisplayObject* hitTest(Point local) override;
    void paint(Painter& painter) override;

private:
    template <class T>
    void change(T& field, const T& value)
    {
        stale_ |= field != value;
        field = value;
    }

    TextLayout& layout() const;
    Rect box() const;

    std::string text_;
    TextFormat format_;
    std::optional<TextStyle> style_;
    AutoSize autoSize_ = AutoSize::none;
    bool autoScale_ = false;
    bool wordWrap_ = true;
    bool batchable_ = true;
    bool html_ = false;
    double scrollY_ = 0;

    // Auto-size writes the box back, so that it keeps its last size when auto-size is turned off.
    mutable Point size_;
    mutable std::unique_ptr<TextLayout> layout_;
    mutable TextFormat laidOutFormat_;
    mutable unsigned laidOutFonts_ = 0;
    mutable int layoutCount_ = 0;
    mutable bool stale_ = true;
};

} // namespace fc::scene
