/*
 * Shows a shirt with a text on it; setPlayer() picks the shirt's colour by the post and passes the
 * position number to setText().
 */
#include "game/view/player/VPlayerPosition.h"

#include "game/controller/GXLang.h"
#include "game/model/team/Player.h"
#include "game/view/theme/Theme.h"
#include "ui/display/Image.h"
#include "ui/text/Text.h"

namespace fc::game {

VPlayerPosition::VPlayerPosition(CMain& cmain)
    : VContainer(cmain),
      shirt_(addChild(theme().createImage("players/player_small_blue"))),
      label_(addChild(theme().createText()))
{
    label_->setWidth(42);
    // Placed once, by the size of the blue shirt, and not again when the texture changes. The
    // label sits 2 below the middle: on a shirt 60 high, a label 40 high gets a y of 12.
    label_->setPosition(ui::Spacing::center(*shirt_, *label_), half(shirt_->height() - label_->height()) + 2);
}

void VPlayerPosition::setPlayer(const Player& player)
{
    shirt_->setTexture(theme().texture("players/player_small_" + Theme::postColor(player.post)));
    setText(lang().number(player.displayPosition()));
}

void VPlayerPosition::setText(const std::string& text)
{
    label_->setText(text);
}

} // namespace fc::game
