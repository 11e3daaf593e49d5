/*
 * Draws a shield with a title and a level on it. The constructor ends with an empty setup(), so
 * both texts are filled before there is a team or a league.
 */
#include "game/view/league/VLeagueEmblem.h"

#include "game/controller/GXLang.h"
#include "game/model/league/League.h"
#include "game/model/team/Team.h"
#include "game/view/theme/Theme.h"
#include "ui/display/Image.h"
#include "ui/text/Text.h"

namespace fc::game {

VLeagueEmblem::VLeagueEmblem(CMain& cmain) : VContainer(cmain)
{
    constexpr int inset = 40;
    const auto shield = addChild(theme().createImage("league/league_background"));
    title_ = addChild(theme().createText());
    title_->setPosition(inset, 28);
    level_ = addChild(theme().createText(theme().textSettingsBigger));
    // Placed from the title's lower edge, so the title has to be positioned first.
    level_->setPosition(inset, ui::Spacing::below(*title_, 5));
    for (ui::Text* text : {title_.get(), level_.get()})
        text->setWidth(shield->width() - 2 * inset);
    setup({});
}

void VLeagueEmblem::setup(const Setup& setup)
{
    const auto& [team, league] = setup;
    // Either of the two is enough to make it a junior emblem. With neither, the ordinary title is
    // shown and the level is "?".
    const bool junior = (league && league->junior) || (team && team->junior);
    title_->setText(lang().t(junior ? "leagues.junior" : "leagues.title"));
    level_->setText(league ? lang().number(league->level) : team ? lang().number(team->leagueLevel) : "?");
}

} // namespace fc::game
