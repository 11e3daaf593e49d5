/*
 * Shows a strip of round headings that takes no touches and does not scroll by itself, but moves
 * when follow is given a position. setup pairs the first match of each round with that round's
 * reward and hands the pairs to the carousel, whose items turn them into a name, a date and a
 * reward line. The cards take their width and spacing from the caller, so that the strip can share
 * the pitch of the columns beneath it.
 */
#include "game/view/cup/VTournamentHeader.h"

#include "game/controller/GXLang.h"
#include "game/model/league/Tournament.h"
#include "game/model/match/Match.h"
#include "game/view/common/VReward.h"
#include "game/view/ranking/TeamLabels.h"
#include "game/view/theme/Theme.h"
#include "game/view/utils/VItem.h"

namespace fc::game {

namespace {

constexpr double headerHeight = 100;
constexpr double rewardWidth = 330;
/// Rounds with fewer fixtures have names of their own.
constexpr int firstNumberedRound = 16;

class VTournamentHeaderItem : public VItem<CupRound> {
public:
    VTournamentHeaderItem(CMain& cmain, double width) : VItem(cmain)
    {
        background = addChild(theme().createImage("items/item_background_blue"));
        background->setWidth(width);
        background->setHeight(headerHeight);

        const double textWidth = width - 2 * spacing.gap;
        title_ = addChild(TeamLabels::createCell(theme(), theme().textSettingsBig, textWidth, 50, ui::HAlign::left));
        title_->setX(spacing.gap);
        // Narrower than the title by the reward's width, since the reward shares this line at the
        // right edge.
        date_ = addChild(
            TeamLabels::createCell(theme(), theme().textSettingsSmall, textWidth - rewardWidth, 44, ui::HAlign::left));
        date_->setPosition(spacing.gap, ui::Spacing::below(*title_));

        reward_ = add<VReward>(cmain);
        reward_->layout->horizontalAlign = ui::HAlign::right;
        reward_->setX(width - innerR() - rewardWidth);
    }

    void setData(const CupRound& round) override
    {
        const Match& match = *round.firstMatch;
        // Step 8 looks up the text keyed "cup.attributes.steps.8", while step 16 takes the
        // numbered text with 32, twice its fixtures and so the number of teams in the round.
        title_->setText(match.step < firstNumberedRound
                            ? lang().t("cup.attributes.steps." + std::to_string(match.step))
                            : lang().t("cup.attributes.steps.round", Record{{"step", 2 * match.step}}));
        // Without a start time the text is emptied, which also clears the date of a round shown
        // here before.
        date_->setText(match.timed() ? lang().date(*match.startTime) : "");
        reward_->setup({.reward = round.reward});
        reward_->fitLine(rewardWidth);
        // Centred on the date's line, with the height read only after the reward has been filled
        // and fitted for this round.
        reward_->setY(date_->y() + half(date_->height() - reward_->lineHeight()));
    }

private:
    std::shared_ptr<ui::Text> title_;
    std::shared_ptr<ui::Text> date_;
    std::shared_ptr<VReward> reward_;
};

} // namespace

VTournamentHeader::VTournamentHeader(CMain& cmain, double cardWidth, double cardSpacing)
    : InfiniteCarousel([&cmain, cardWidth] { return std::make_shared<VTournamentHeaderItem>(cmain, cardWidth); },
                       cardWidth, cardSpacing)
{
    name = "rounds";
    scrollingX = scrollbarsShow = false;
    setTouchable(false);
    setH(headerHeight);
}

void VTournamentHeader::setup(const Tournament& tournament)
{
    std::vector<CupRound> rounds;
    // Halved before each use, so three rounds start from 8 and ask for the rewards of stages 4, 2
    // and 1. Each round must hold at least one match, and one without a reward gets an empty
    // Reward.
    int size = 1 << tournament.steps.size();
    for (const auto& matches : tournament.steps)
        rounds.push_back({matches.front(), tournament.getStageReward(size /= 2).value_or(Reward())});
    setItems(std::move(rounds));
}

void VTournamentHeader::follow(double x)
{
    content().setX(x);
    update();
}

} // namespace fc::game
