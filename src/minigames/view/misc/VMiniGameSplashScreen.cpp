/*
 * Builds the start-up screen and keeps its parts in proportion. The add methods create the parts,
 * and resize scales the background to cover the screen, then gives the same scale to the others if
 * the background is a picture. The loading bar and the text field share a place, and showLoading
 * and showText swap them; both need the two parts to have been added.
 */
#include "minigames/view/misc/VMiniGameSplashScreen.h"

#include "platform/runtime/Numbers.h"
#include "platform/scene/Image.h"
#include "platform/scene/text/TextField.h"

namespace fc::minigames {

void VMiniGameSplashScreen::addBackgroundQuad(scene::Color color)
{
    background = add<scene::Quad>(100, 100, color);
}

void VMiniGameSplashScreen::addBackgroundImage(scene::Texture texture)
{
    background = add<scene::Image>(std::move(texture));
    // Tells resize that the background has a natural size from which the other parts can take
    // their scale.
    hasPicture_ = true;
}

void VMiniGameSplashScreen::addLogo(scene::Texture texture)
{
    logo = add<scene::Image>(std::move(texture));
}

void VMiniGameSplashScreen::addBrandLogo(scene::Texture texture)
{
    brand = add<scene::Image>(std::move(texture));
}

void VMiniGameSplashScreen::addLabel(scene::TextFormat format, scene::Color glowColor, double glowSize)
{
    format.horizontalAlign = scene::HAlign::left;
    label = add<scene::TextField>(400, format.size + 6, "", format);
    // Without wrapping the label stays on one line, even when it is longer than its 400 units.
    label->setWordWrap(false);
    label->setTouchable(false);
    label->setStyle(scene::TextStyle{
        scene::TextShadow{.offset = {}, .color = glowColor, .alpha = 1, .blur = glowSize, .strength = 2}});
}

void VMiniGameSplashScreen::addLoadingBar(scene::Texture bar, scene::Texture barBackground)
{
    loading = add<DisplayContainer>();
    loading->add<scene::Image>(barBackground);
    // The mask starts as large as the bar's background and lies over the bar. Scaling it in x
    // uncovers the bar from the left without squeezing the picture.
    loadingMask = loading->add<scene::Quad>(barBackground.width(), barBackground.height());
    loading->add<scene::Image>(std::move(bar))->setMask(loadingMask);
    showProgress(0);
}

void VMiniGameSplashScreen::addTextField(scene::TextFormat format)
{
    format.horizontalAlign = scene::HAlign::center;
    textField = add<scene::TextField>(500, format.size, "", format);
    // The height follows the text, so a long message grows downwards from the place of the bar.
    textField->setAutoSize(scene::AutoSize::vertical);
    textField->setVisible(false);
}

double VMiniGameSplashScreen::coverWithBackground(double width, double height)
{
    if (!background)
        return 1;
    // Measured in the background's own space, so the scale of an earlier resize does not count.
    const Rect natural = background->getBounds(background.get());
    // The larger ratio covers the screen and lets the rest hang over: a picture of 1000 by 500 on
    // 800 by 600 gets max(0.8, 1.2) = 1.2, becomes 1200 by 600 and starts at x -200.
    background->setScale(std::max(width / natural.width, height / natural.height));
    background->setPosition(half(width - background->width()), half(height - background->height()));
    // A plain colour has no size that the other parts were drawn for.
    return hasPicture_ ? background->scale() : 1;
}

void VMiniGameSplashScreen::resize(double width, double height)
{
    const double scale = coverWithBackground(width, height);
    const double barTop = std::floor(height * loadingRatio);
    // Centres a part, with `above` times its own height above y.
    const auto place = [&](DisplayObject* part, double y, double above) {
        if (part) {
            // The scale is set first, since the width and height read next depend on it.
            part->setScale(scale);
            part->setPosition(half(width - part->width()), y - above * part->height());
        }
    };
    place(loading.get(), barTop, 0);
    // The extra 0.1 leaves a gap: on a height of 800 the bar is at 600, and a logo 100 high stands
    // at 490, ending 10 above it.
    place(logo.get(), barTop, 1.1);
    place(textField.get(), barTop, 0);
    place(brand.get(), height - paddingBrand * scale, 1);
    place(label.get(), height - paddingLabel * scale, 1);
    // Overrides the centring of place, as the label belongs in the lower left corner.
    if (label)
        label->setX(paddingLabel * scale);
}

void VMiniGameSplashScreen::showLoading()
{
    textField->setVisible(false);
    loading->setVisible(true);
}

void VMiniGameSplashScreen::showText(const std::string& text)
{
    textField->setText(text);
    textField->setVisible(true);
    loading->setVisible(false);
}

void VMiniGameSplashScreen::showProgress(double progress)
{
    // Progress runs from 0 to 1, and values outside are cut off so that the mask is neither
    // mirrored nor wider than the bar.
    loadingMask->setScaleX(std::clamp(progress, 0.0, 1.0));
}

void VMiniGameSplashScreen::showLabel(const std::string& text)
{
    label->setText(text);
}

} // namespace fc::minigames
