/*
 * Shows a short number on a badge and pops it with a fade and an elastic scale. setValue() decides
 * whether to hide, pop or leave the badge still; the size setters keep the pivot at its centre, so
 * it scales about its middle.
 */
#include "game/view/common/VNotification.h"

#include "game/CMain.h"
#include "game/controller/CSounds.h"
#include "game/controller/GXLang.h"
#include "game/view/theme/Theme.h"
#include "ui/display/Image.h"
#include "ui/text/Text.h"

namespace fc::game {

VNotification::VNotification(CMain& cmain) : VContainer(cmain)
{
    name = "badge";
    background_ = addChild(theme().createImage("notification_background"));
    label = addChild(theme().createText(theme().textSettingsBitmap));
    resize(background_->width(), background_->height());
    setTouchable(false);
    hide();
}

void VNotification::setValue(double value, bool showZero)
{
    if (value == 0 && !showZero)
        return hide();
    const std::string text = lang().numberShort(value);
    // show() runs before the new text is set, because it reads the old text to choose between a
    // silent pop and a chime. hide() keeps the text, so a badge that comes back does chime.
    if (!visible() || text != label->text())
        show();
    label->setText(text);
}

void VNotification::show()
{
    constexpr double duration = 0.5;
    Tween::killTweensOf(*this);
    // A badge already more than half opaque keeps its alpha, so a quick second pop does not make
    // it flicker.
    if (!visible() || alpha() < 0.5)
        setAlpha(0.5);
    setVisible(true);
    setScale(0.8);
    Tween::to(duration, prop::alpha(*this, 1));
    Tween::to(duration, prop::scale(*this, 1), {.ease = Ease::elasticOut});
    // A badge's first pop is silent, or a screen full of them would chime as it opens.
    if (!label->text().empty())
        cmain.csounds->playNotification();
}

void VNotification::setW(double w)
{
    VContainer::setW(w);
    setPivotX(half(w));
    background_->setWidth(w);
    label->setWidth(w);
}

void VNotification::setH(double h)
{
    VContainer::setH(h);
    setPivotY(half(h));
    background_->setHeight(h);
    // The label is no taller than its font settings allow, and is centred in what remains.
    label->setHeight(std::min<double>(h, theme().textSettingsBitmap.height));
    label->setY(half(h - label->height()));
}

} // namespace fc::game
