/*
 * Turns one attribute of a player into the text of its row, choosing the format by the attribute's
 * name.
 */
#include "game/view/player/VPlayerAttributeItem.h"

#include "game/controller/GXLang.h"
#include "game/model/team/Team.h"

namespace fc::game {

void VPlayerAttributeItem::setData(const Item& item)
{
    show("players", item.attribute, valueOf(*item.player, item.attribute));
}

std::string VPlayerAttributeItem::valueOf(const Player& player, const std::string& attribute) const
{
    if (attribute == "injured")
        return player.injured() ? lang().timeShort(player.injuryRemainingTime(), true) : lang().t("lib.general.no");
    if (attribute == "position")
        return lang().number(player.displayPosition());
    if (attribute == "post")
        return player.post;

    // Every name not handled above ends here, and all but "attack" give the defense rating.
    const std::string rating = lang().number(attribute == "attack" ? player.attack : player.defense);
    const auto team = player.team.lock();
    // A rating of 45 under a team maximum of 60 reads "45 / 60". If the team is gone or has no
    // maximum set, the rating stands alone.
    return team && isSet(team->caracMax) ? rating + " / " + lang().number(team->caracMax) : rating;
}

} // namespace fc::game
