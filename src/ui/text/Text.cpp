/*
 * Keeps the font, the box, the batching and the strike line of a text in step with its words.
 * setText() drives this in a fixed order: the font is chosen first, then the words are stored, and
 * then batching, filling and the strike line follow, since they measure the stored text.
 * setSettings() applies a record's look and sizing and forgets the sizing saved by an earlier
 * fill.
 */
#include "ui/text/Text.h"

#include "platform/runtime/Utf8.h"
#include "platform/scene/text/BitmapFont.h"
#include "platform/scene/text/Fonts.h"

namespace fc::ui {

Text::Text(double width, double height, std::string text)
    : TextField(toInt32(width), toInt32(height), std::move(text)), NumberTweens(static_cast<Lifetime&>(*this))
{
    setAutoScale(true);
    // The first text goes straight to the base and not through setText(), so its batching is
    // settled here.
    updateBatchable();
}

void Text::setSettings(const TextSettings& settings)
{
    settings_ = settings.fallback ? std::optional(settings) : std::nullopt;
    setFormat(settings);
    // The record's sizing is also what auto-fill must come back to.
    beforeFill_.reset();
    setAutoScale(settings.autoScale);
    setAutoSize(settings.autoSize);
    setAutoBatchable(settings.autoBatchable);
    autoFill_ = settings.autoFill;
    maxWidth = settings.maxWidth;
    maxHeight = settings.maxHeight;
    if (settings.width != 0)
        setWidth(settings.width);
    // With a height of 0 and a size of 18 the box becomes 18 high. If neither gives a positive
    // number, the height stays as it is.
    if (const double height = settings.height != 0 ? settings.height : settings.size; height > 0)
        setHeight(height);
    setStyle(settings.style);
}

void Text::setText(std::string text)
{
    if (text == this->text())
        return;
    if (settings_ && !text.empty())
        chooseFont(text);
    TextField::setText(std::move(text));
    updateBatchable();
    if (autoFill_)
        fill();
    if (strike_)
        placeStrike();
}

void Text::chooseFont(const std::string& text)
{
    // An earlier text may have left a fallback's font in place, so the search starts again from
    // the record's own look.
    if (format().font != settings_->font)
        applyLook(*settings_, settings_->color);
    // A fallback may itself be in a bitmap font that lacks the text, and then hands on to its own fallback.
    const TextSettings* look = &*settings_;
    // Stops at the first look that is not in a bitmap font or whose font has all the characters.
    // The last look of the chain is taken without a check.
    while (look->fallback) {
        const auto font = scene::Fonts::bitmapFont(look->font);
        if (!font || font->hasChars(text))
            break;
        look = look->fallback.get();
    }
    // White is the bitmap font's untinted look; any other colour was chosen, and is kept.
    if (look != &*settings_)
        applyLook(*look, format().color == scene::white ? look->color : format().color);
}

void Text::applyLook(const TextSettings& look, scene::Color color)
{
    format().font = look.font;
    format().size = look.size;
    format().color = color;
    format().bold = look.bold;
    setStyle(look.style);
}

void Text::setAutoBatchable(bool autoBatchable)
{
    autoBatchable_ = autoBatchable;
    updateBatchable();
}

void Text::updateBatchable()
{
    // A length of 9 may be batched, one of 10 may not.
    setBatchable(autoBatchable_ && Utf8::length(text()) < batchedLength);
}

void Text::setGrowth(AutoSize growth)
{
    setAutoSize(growth);
    setAutoScale(growth == AutoSize::none);
}

void Text::setAutoFill(bool autoFill)
{
    autoFill_ = autoFill;
    // Without a saved sizing no fill has taken anything over, so there is nothing to bring back.
    if (autoFill || !beforeFill_)
        return;
    setAutoSize(beforeFill_->autoSize);
    setAutoScale(beforeFill_->autoScale);
    beforeFill_.reset();
}

void Text::fill()
{
    // Saved by the first fill only; a later one would save the sizing that fill() itself has set.
    if (!beforeFill_)
        beforeFill_ = {autoSize(), autoScale()};
    // With limits of 200 by 50, a text 300 wide is set to 200 and wraps. If it is then 80 high,
    // the box is fixed at 50 and auto-scale comes on.
    setGrowth(AutoSize::bothDirections);
    if (width() > maxWidth) {
        setGrowth(AutoSize::vertical);
        setWidth(maxWidth);
    }
    if (height() > maxHeight) {
        setGrowth(AutoSize::none);
        setHeight(maxHeight);
    }
}

bool Text::isBitmapFont() const
{
    return scene::Fonts::bitmapFont(format().font) != nullptr;
}

void Text::centerPivot()
{
    setPivot(half(width()), half(height()));
}

void Text::strike(std::shared_ptr<DisplayObject> line)
{
    if (strike_)
        strike_->removeFromParent();
    strike_ = addChild(std::move(line));
    // The pivot is the line's left end at half its thickness, so placeStrike() can pin that end
    // and turn the line about it.
    strike_->alignPivot(0, 0.5);
    placeStrike();
}

void Text::placeStrike()
{
    const Rect glyphs = textBounds();
    // A width is measured along the parent's axis, so the line lies flat while it is stretched.
    strike_->setRotation(0);
    // Glyphs 40 wide and 30 high need a line of 50, turned up by about 37 degrees. The angle is
    // negative because y grows downwards.
    strike_->setWidth(std::hypot(glyphs.width, glyphs.height));
    strike_->setPosition(glyphs.x, glyphs.bottom());
    strike_->setRotation(-std::atan2(glyphs.height, glyphs.width));
}

} // namespace fc::ui
