/*
 * Fills the tile of a league from a team and, for the juniors, adds a count of playable matches.
 * Missing data leads to empty texts rather than an error: no team means no league, and no league
 * means no next match. The junior tile runs the common setup first and then sets its own badge and
 * countdown.
 */
#include "game/view/menu/VLeagueTile.h"

#include "game/controller/GXLang.h"
#include "game/model/league/League.h"
#include "game/model/match/Match.h"
#include "game/model/team/Team.h"
#include "game/view/common/VNotification.h"
#include "game/view/league/VLeagueEmblem.h"
#include "game/view/theme/Theme.h"
#include "ui/text/Text.h"

namespace fc::game {

VLeagueTile::VLeagueTile(CMain& cmain, const std::string& color, const std::string& kind, std::string_view titleKey)
    : VMenuTile(cmain, color, kind, titleKey)
{
    emblem_ = content_->add<VLeagueEmblem>(cmain);
    rank_ = addLine(theme().textSettingsBigger);
    day_ = addLine(theme().textSettingsDefault);
}

void VLeagueTile::setup(const Setup& setup)
{
    const auto league = setup.team ? setup.team->league : nullptr;
    const auto next = league ? league->getNextMatch(setup.team.get()) : nullptr;
    emblem_->setup({.team = setup.team, .league = league});
    rank_->setText(league ? "#" + lang().number(league->getRank(setup.team.get())) + "/" +
                                lang().number(league->teams.size())
                          : "");
    // Steps count from 0 and days from 1: step 0 in a league whose last match has step 17 reads as
    // day 1 of 18. The last entry of matchs must therefore hold the highest step.
    day_->setText(
        next ? lang().t("leagues.day", Record{{"day", next->step + 1}, {"max", league->matchs.back()->step + 1}}) : "");
    // A match without a set time passes 0, which also clears an earlier countdown.
    countDown(setup.match && setup.match->timed() ? setup.match->startDelay() : 0);
}

void VLeagueTile::layOutContent()
{
    emblem_->setPosition(contentInset, 2 * contentInset);
    rank_->setPosition(ui::Spacing::right(*emblem_, contentInset), emblem_->y() + contentInset);
    day_->setPosition(rank_->x(), ui::Spacing::below(*rank_));
}

void VJuniorTile::setup(const std::shared_ptr<Team>& team)
{
    // Comes first because, without a match, it resets the countdown that may be started below.
    VLeagueTile::setup({.team = team});
    // Depends on the lock, so the lock reason must be set before this call. A locked tile gets a
    // badge value of 0.
    const bool playing = team && enabled();
    const double matches = playing ? team->juniorMatchCount() : 0;
    badge_->setValue(matches);
    // The wait matters only when no match is left to play.
    if (playing && matches == 0)
        countDown(team->juniorNextMatchDelay());
}

} // namespace fc::game
