/*
 * Writes a team's attack and defence side by side on a banner, which sets the size of both texts.
 * setup can be called again to show another team.
 */
#include "game/view/team/VTeamResume.h"

#include "game/controller/GXLang.h"
#include "game/model/team/Team.h"
#include "game/view/theme/Theme.h"
#include "ui/display/Image.h"
#include "ui/text/Text.h"

namespace fc::game {

VTeamResume::VTeamResume(CMain& cmain) : VContainer(cmain)
{
    const auto banner = addChild(theme().createImage("actions/building_title"));
    banner->setScale(1.6);

    ui::TextSettings settings = theme().textSettingsDefault;
    // On a banner 500 wide, each column takes 200 and they meet at 250, which leaves 50 free at
    // either end. The banner is scaled beforehand so that these widths are the final ones.
    settings.width = toInt32(banner->width() * 2 / 5);
    settings.height = toInt32(banner->height());
    attack_ = addChild(theme().createText(settings));
    attack_->setX(half(banner->width()) - settings.width);
    defense_ = addChild(theme().createText(settings));
    defense_->setX(half(banner->width()));
}

void VTeamResume::setup(const Setup& setup)
{
    const auto summary = [&](std::string_view key, Player::Attribute attribute) {
        // Not a number stands for unknown, so a missing team and a mean that cannot be computed
        // both give a question mark. Known means are rounded down: 67.9 shows as 67.
        const double mean = setup.team ? setup.team->getAttribute(attribute) : notANumber;
        return lang().t(key) + "\n" + (std::isnan(mean) ? "?" : lang().number(std::floor(mean)));
    };
    attack_->setText(summary("players.attributes.attack", Player::Attribute::attack));
    defense_->setText(summary("players.attributes.defense", Player::Attribute::defense));
}

} // namespace fc::game
