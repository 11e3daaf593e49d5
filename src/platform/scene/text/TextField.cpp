/*
 * Shows a text in a box, through a BitmapText if Fonts has a bitmap font of that name and through
 * a SystemText otherwise. The work is put off until layout() is asked for: setters only record a
 * change, and methods that need a measure, the ink or a painting call layout(), which rebuilds
 * what is out of date. With automatic sizing it also writes size_, so box() goes through it before
 * reading the size.
 */
#include "platform/scene/text/TextField.h"

#include "platform/scene/render/Painter.h"
#include "platform/scene/text/BitmapText.h"
#include "platform/scene/text/Fonts.h"
#include "platform/scene/text/SystemText.h"

namespace fc::scene {
namespace {

constexpr double defaultSystemSize = 12;
constexpr double smallestSize = 4;

/// Breaks the lines at the largest size, in whole steps down from `size`, at which they fit.
void shrinkToFit(TextLayout& layout, double size, std::optional<double> wrapWidth, Point room)
{
    const auto fitsAfter = [&](double steps) {
        layout.breakLines(size - steps, wrapWidth);
        const auto& measure = layout.measure();
        return measure.size.x <= room.x + 2 * TextLayout::slack && measure.size.y <= room.y + TextLayout::slack &&
               !measure.brokeWord;
    };
    if (fitsAfter(0))
        return;

    // A binary search over whole steps, which takes it that a text that fits at one size fits at
    // smaller ones. From 20, with 13 the largest that fits, it tries 8, 4, 6 and 7 steps and ends
    // at 7.
    double tooFew = 0;
    double enough = std::max(std::floor(size - smallestSize), 0.0);
    while (enough - tooFew > 1) {
        const double middle = std::floor((tooFew + enough) / 2);
        (fitsAfter(middle) ? enough : tooFew) = middle;
    }
    // The last size tried may not be the chosen one, so the lines are broken once more. If nothing
    // fits, this leaves the smallest size.
    fitsAfter(enough);
}

} // namespace

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : text_(std::move(text)), format_(std::move(format)), size_{width, height}
{}

TextField::~TextField() = default;

void TextField::setText(std::string text)
{
    stale_ |= text_ != text;
    text_ = std::move(text);
}

TextLayout& TextField::layout() const
{
    // Comparing the format and the font revision catches changes that did not set stale_. A
    // rebuild replaces layout_, so references from earlier calls end there.
    if (!stale_ && laidOutFonts_ == Fonts::revision() && laidOutFormat_ == format_)
        return *layout_;

    double size = format_.size;
    if (auto font = Fonts::bitmapFont(format_.font)) {
        size = size > 0 ? size : font->size();
        layout_ = std::make_unique<BitmapText>(std::move(font), text_, format_, style_.value_or(TextStyle()));
    } else {
        size = size > 0 ? size : defaultSystemSize;
        layout_ =
            std::make_unique<SystemText>(text_, format_, style_.value_or(Fonts::systemStyle(format_.font)), html_);
    }

    constexpr double unlimited = std::numeric_limits<double>::infinity();
    const bool growsAcross = autoSize_ == AutoSize::horizontal || autoSize_ == AutoSize::bothDirections;
    const bool growsDown = autoSize_ == AutoSize::vertical || autoSize_ == AutoSize::bothDirections;
    // A field that grows sideways takes its width from the text, so there is no width to wrap at.
    const auto wrapWidth = wordWrap_ && !growsAcross ? std::optional(size_.x) : std::nullopt;
    if (autoScale_)
        shrinkToFit(*layout_, size, wrapWidth, {growsAcross ? unlimited : size_.x, growsDown ? unlimited : size_.y});
    else
        layout_->breakLines(size, wrapWidth);

    if (growsAcross)
        size_.x = std::ceil(layout_->measure().size.x);
    if (growsDown)
        size_.y = std::ceil(layout_->measure().size.y);
    // Placing waits until size_ is final, because the alignment depends on it.
    layout_->place(size_, scrollY_);

    stale_ = false;
    laidOutFormat_ = format_;
    laidOutFonts_ = Fonts::revision();
    ++layoutCount_;
    return *layout_;
}

Rect TextField::box() const
{
    if (autoSize_ != AutoSize::none)
        layout();
    return {0, 0, size_.x, size_.y};
}

Rect TextField::textBounds() const
{
    return layout().ink();
}

double TextField::textWidth() const
{
    return layout().measure().size.x;
}

double TextField::textHeight() const
{
    return layout().measure().size.y;
}

double TextField::drawnSize() const
{
    return layout().fontSize();
}

void TextField::setWidth(double width)
{
    // The width is given after scaling and stored before it: 200 at a scale of -2 is stored as
    // 100. At a scale of 0 it is stored undivided.
    change(size_.x, std::max(0.0, scaleX() == 0 ? width : width / std::abs(scaleX())));
}

void TextField::setHeight(double height)
{
    change(size_.y, std::max(0.0, scaleY() == 0 ? height : height / std::abs(scaleY())));
}

Rect TextField::getBounds(const DisplayObject* space) const
{
    return boundsOf(box(), space);
}

DisplayObject* TextField::hitTest(Point local)
{
    // Goes straight to DisplayObject's test, past whatever DisplayContainer would do for the
    // children.
    return DisplayObject::hitTest(local);
}

void TextField::paint(Painter& painter)
{
    if (!text_.empty()) {
        // Separating before and after keeps this text from sharing a batch with its neighbours on
        // either side.
        if (!batchable_)
            painter.separate();
        layout().paint(painter);
        if (!batchable_)
            painter.separate();
    }
    DisplayContainer::paint(painter);
}

} // namespace fc::scene
