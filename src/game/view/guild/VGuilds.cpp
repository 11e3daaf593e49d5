/*
 * Builds a page from a background and a guild search, to which the header's setup() forwards.
 */
#include "game/view/guild/VGuilds.h"

#include "game/controller/CAssets.h"

namespace fc::game {

VGuilds::VGuilds(CMain& cmain) : VPage(cmain)
{
    name = "guilds";
    addBackground(assets().page("menu"));
    search_ = addContent(std::make_shared<VGuildSearch>(cmain));
}

} // namespace fc::game
