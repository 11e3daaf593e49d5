/*
 * Gives list rows a hand cursor and the theme's item spacing.
 */
#include "game/view/utils/VItem.h"

#include "game/view/theme/Theme.h"

namespace fc::game {

VRow::VRow(CMain& cmain) : VContainer(cmain)
{
    setUseHandCursor(true);
    spacing = theme().itemSpacing;
}

} // namespace fc::game
