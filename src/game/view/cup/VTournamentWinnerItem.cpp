/*
 * Lays out the winner's card from the bottom up: the reward stands on the lower margin, the name
 * above it, and the cup fills the room that remains. The constructor fixes these places, and setup
 * then fills in the team and the prize.
 */
#include "game/view/cup/VTournamentWinnerItem.h"

#include "game/CMain.h"
#include "game/controller/CUniqueReference.h"
#include "game/model/league/Tournament.h"
#include "game/model/match/Match.h"
#include "game/view/common/VReward.h"
#include "game/view/team/VTeamName.h"
#include "game/view/theme/Theme.h"
#include "ui/display/Image.h"

namespace fc::game {

namespace {

constexpr int margin = 20;

// The first match of the last round counts as the final. The result is null while there are no
// rounds or the final is not completed.
std::shared_ptr<Team> winnerOf(const Tournament& tournament, const UniqueReference* ids)
{
    if (tournament.steps.empty())
        return nullptr;
    const Match& finalMatch = *tournament.steps.back().front();
    if (!finalMatch.completed())
        return nullptr;
    return finalMatch.scoreDom > finalMatch.scoreExt ? finalMatch.dom(ids) : finalMatch.ext(ids);
}

} // namespace

VTournamentWinnerItem::VTournamentWinnerItem(CMain& cmain) : VContainer(cmain)
{
    name = "winner";
    resize(450, 350);
    const auto background = addChild(theme().createImage("callout/callout_background", ScaleGrids::callout));
    background->setWidth(w());
    background->setHeight(h());

    reward_ = add<VReward>(cmain);
    reward_->layout->horizontalAlign = ui::HAlign::center;
    reward_->setPosition(margin, h() - margin - reward_->lineHeight());

    winner_ = add<VTeamName>(cmain);
    winner_->setW(w() - 2 * margin);
    winner_->setPosition(margin, reward_->y() - margin - winner_->h());

    const auto cup = addChild(theme().createImage("records/hcup"));
    // Leaves a margin above and below the cup: with the name at 200, the cup may be 160 high and
    // ends at 180 at the lowest.
    cup->scaleInBounds(w(), winner_->y() - 2 * margin);
    cup->setPosition(half(w() - cup->width()), margin);
}

void VTournamentWinnerItem::setup(const Tournament& tournament)
{
    winner_->setup({.team = winnerOf(tournament, cmain.creferences.get())});
    // Stage 0 is the prize for winning the cup, one step past the final's stage 1.
    reward_->setup({.reward = tournament.getStageReward(0).value_or(Reward())});
    reward_->fitLine(w() - 2 * margin);
}

} // namespace fc::game
