/*
 * Fills a dialog with a guild list. init() makes that list, so it has to run before setup(), which
 * uses it.
 */
#include "game/view/guild/VGuildsRanking.h"

#include "game/controller/GXLang.h"

namespace fc::game {

void VGuildsRanking::init()
{
    VDialog::init();
    name = "guildsRanking";
    showTitle(lang().t("lib.guilds.ranking.title"));
    list_ = addContent(std::make_shared<VGuildList>(cmain()));
}

void VGuildsRanking::setup(const Setup& setup)
{
    list_->guildFn = setup.guildFn;
    list_->setItems(setup.guilds);
}

} // namespace fc::game
