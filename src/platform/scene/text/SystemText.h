#pragma once

#include "platform/scene/text/Html.h"
#include "platform/scene/text/TextLayout.h"
#include "platform/scene/texture/Texture.h"

// NOLINTNEXTLINE(bugprone-reserved-identifier): Pango's own name, declared here to keep its headers out.
struct _PangoLayout;

namespace fc::scene {

/// A text shaped by Pango, in any script and direction. It is measured in the units of its object, the same at every
/// zoom, and rasterised at the size at which it is seen. Offsets into the text are bytes.
class SystemText final : public TextLayout {
public:
    SystemText(std::string_view text, TextFormat format, TextStyle style, bool html = false, bool rightToLeft = false);
    SystemText(const SystemText&) = delete;
    SystemText& operator=(const SystemText&) = delete;
    ~SystemText() override;

    void breakLines(double fontSize, std::optional<double> width) override;
    void place(Point box, double scrollY) override;
    void paint(Painter& painter) override;

    /// Places the text for an editor, which scrolls it in both directions and shows only what is in the box.
    void placeScrolled(Point box, Point scroll);

    /// A caret has no width. Like the two that follow, it is in the box's space.
    Rect caretAt(std::size_t offset) const;
    std::size_t offsetAt(Point point) const;
    /// One for each stretch of a line that the range covers.
    std::vector<Rect> rangeRects(std::size_t start, std::size_t end) const;
    /// Where the caret gets by one step to the left (-1) or right (1), whatever the direction of the text.
    std::size_t stepVisually(std::size_t offset, int direction) const;

private:
    void applyLooks();
    bool breaksInsideWord() const;
    Point alignedCorner(Point box) const;
    void showAt(Point corner, const std::optional<Rect>& window);
    void rasterise(double scale);

    _PangoLayout* layout_;
    RichText content_;
    TextFormat format_;
    TextStyle style_;
    /// The layout's own origin, and the part of the box's space that is rasterised.
    Point corner_;
    Rect area_;
    Texture raster_;
    double lastScale_ = 0;
};

} // namespace fc::scene
