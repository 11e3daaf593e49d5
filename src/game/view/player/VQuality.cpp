/*
 * Centres a number on a star picture, and setQuality() changes only the number.
 */
#include "game/view/player/VQuality.h"

#include "game/controller/GXLang.h"
#include "game/view/theme/Theme.h"
#include "ui/display/Image.h"
#include "ui/text/Text.h"

namespace fc::game {

VQuality::VQuality(CMain& cmain) : VContainer(cmain)
{
    name = "quality";
    const auto star = addChild(theme().createImage("icons/icon_quality_big"));
    label_ = addChild(theme().createText(theme().distanceFieldSettingsBlack));
    label_->setWidth(44);
    // Done after the width is set, so that the scale and the position below work from the label's
    // middle.
    label_->centerPivot();
    label_->setScale(1.2);
    // A star's body lies below the middle of its picture.
    label_->setPosition(half(star->width()), half(star->height()) + 4);
}

void VQuality::setQuality(double quality)
{
    // A quality of 57.9 shows as 57.
    label_->setText(lang().number(toInt32(quality)));
}

} // namespace fc::game
