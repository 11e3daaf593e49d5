/*
 * Narrows a player's row to the age and quality columns, which are filled after the base row has
 * taken the player.
 */
#include "game/view/player/VSquadPlayerItem.h"

#include "ui/text/IconLabel.h"

namespace fc::game {

VSquadPlayerItem::VSquadPlayerItem(CMain& cmain) : VPlayerItem(cmain)
{
    setTouchGroup(true);
    cells.setColumns({cells.age, cells.quality});
}

void VSquadPlayerItem::setData(const Item& player)
{
    VPlayerItem::setData(player);
    cells.show(player.get());
}

} // namespace fc::game
