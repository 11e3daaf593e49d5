#pragma once

#include "ui/containers/Container.h"
#include "ui/text/Text.h"

namespace fc::ui {

class Image;

/// An icon beside a text, such as an amount and its currency.
///
/// It alone among the components puts its layout off, until it is next drawn or asked for its bounds. Only its own
/// setters call for a new one: after changing `gap`, the icon or the label directly, call invalidate().
class IconLabel : public Container, public NumberTweens {
public:
    IconLabel() : NumberTweens(static_cast<Lifetime&>(*this)) {}

    void addLabel(std::shared_ptr<Text> newLabel);
    void addIcon(std::shared_ptr<DisplayObject> newIcon);
    /// Null unless the icon is an Image.
    Image* iconImage() const;

    std::string text() const { return label ? label->text() : std::string(); }
    void setText(std::string text) override;

    HAlign horizontalAlign() const { return horizontalAlign_; }
    void setHorizontalAlign(HAlign align);
    /// The icon's side; `center` is ignored.
    HAlign iconAlign() const { return iconAlign_; }
    void setIconAlign(HAlign side);

    /// Measured from the parts until it is first set, and fixed from then on.
    double w() const override;
    double h() const override;
    void setW(double w) override;
    void setH(double h) override;

    /// Where the label's glyphs end.
    double textRight() const;
    void invalidate() { stale_ = true; }

    Rect getBounds(const DisplayObject* space) const override;
    DisplayObject* hitTest(Point local) override;
    void beforeDraw() override { reposition(); }

    int gap = 0;
    std::shared_ptr<DisplayObject> icon;
    std::shared_ptr<Text> label;

private:
    void reposition() const;
    double partsWidth() const;

    HAlign horizontalAlign_ = HAlign::left;
    HAlign iconAlign_ = HAlign::left;
    bool fixedWidth_ = false;
    bool fixedHeight_ = false;
    mutable bool stale_ = true;
};

} // namespace fc::ui
