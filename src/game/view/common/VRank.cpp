/*
 * Shows a rank number on a badge whose texture depends on the rank.
 */
#include "game/view/common/VRank.h"

#include "game/controller/GXLang.h"
#include "game/view/theme/Theme.h"
#include "ui/display/Image.h"
#include "ui/text/Text.h"

namespace fc::game {

VRank::VRank(CMain& cmain) : VContainer(cmain)
{
    background_ = addChild(theme().createImage("ranks/rank_default"));

    ui::TextSettings settings = theme().distanceFieldSettingsBlack;
    // Reads the theme's own height, so it must come before the height is overwritten below.
    settings.size = settings.height * 1.7;
    settings.width = toInt32(background_->width());
    settings.height = toInt32(background_->height());
    label_ = addChild(theme().createText(settings));
    label_->setY(-5);
}

void VRank::setRank(int rank)
{
    constexpr std::array medals{"gold", "silver", "bronze"};
    // Ranks 1 to 3 pick medals 0 to 2. Zero, a negative rank or 4 and above take the default
    // badge, and the number is shown all the same.
    const bool medalled = rank >= 1 && rank <= std::ssize(medals);
    background_->setTexture(theme().texture(std::string("ranks/rank_") + (medalled ? medals[rank - 1] : "default")));
    background_->setY(medalled ? 0 : -3);
    label_->setText(lang().number(rank));
}

} // namespace fc::game
