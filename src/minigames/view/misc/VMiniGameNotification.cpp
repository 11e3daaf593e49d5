/*
 * Lays out a notification from its width and plays its fade in and out. Background and label are
 * required, the icon is optional.
 */
#include "minigames/view/misc/VMiniGameNotification.h"

#include "platform/runtime/tween/Timeline.h"
#include "ui/text/Text.h"

namespace fc::minigames {

void VMiniGameNotification::addText(std::shared_ptr<ui::Text> text)
{
    label = addChild(std::move(text));
}

void VMiniGameNotification::setW(double w)
{
    Container::setW(w);
    if (icon)
        icon->setPosition(spacing.paddingL, spacing.paddingT);
    label->setX(icon ? ui::Spacing::right(*icon, spacing.gap) : spacing.paddingL);
    // The label gets its width before its height is read, because wrapping may change it.
    label->setWidth(w - spacing.paddingR - label->x());

    const double contentHeight = std::max(label->height(), icon ? getHeight(*icon) : 0);
    // Centres the label on the taller part: 20 high beside an icon of 40, it moves down by 10.
    label->setY(spacing.paddingT + half(contentHeight - label->height()));
    background->setWidth(w);
    background->setHeight(contentHeight + spacing.paddingV());
}

std::shared_ptr<Animation> VMiniGameNotification::play()
{
    setAlpha(0);
    const auto timeline = Timeline::make();
    // Lasts 0.3 + 1 + 0.3 = 1.6 seconds and ends transparent.
    timeline->to(0.3, prop::alpha(*this, 1), {.ease = Ease::cubicOut})
        .to(0.3, prop::alpha(*this, 0), {.ease = Ease::cubicOut, .delay = 1});
    return timeline;
}

} // namespace fc::minigames
