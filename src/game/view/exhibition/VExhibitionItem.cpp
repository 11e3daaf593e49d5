/*
 * Draws one row of the ladder and decides what a tap on it means. The constructor places the fixed
 * parts from left to right, setW() fits the name into what the columns leave, and setData() fills
 * in a team. Whether the row offers a challenge depends on a second team, which is fetched from
 * challengerFn_ at each setData(), so rows must be refreshed when that team changes.
 */
#include "game/view/exhibition/VExhibitionItem.h"

#include "foundation/records/MiniGameGuild.h"
#include "game/view/common/VRank.h"
#include "game/view/exhibition/HourlyReward.h"
#include "game/view/ranking/TeamLabels.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/Button.h"

namespace fc::game {

namespace {

// The page gives its list the same row height of 80.
constexpr double rowHeight = 80;
constexpr int medalledRanks = 3;

} // namespace

VExhibitionItem::VExhibitionItem(CMain& cmain, Callback<const Team*()> challengerFn)
    : VListItem(cmain), challengerFn_(std::move(challengerFn))
{
    const auto addCentered = [this](auto part) {
        part->setY(half(rowHeight - part->height()));
        return addChild(part);
    };
    columnsWidth = 230;

    rankLabel_ = addChild(TeamLabels::createCell(theme(), theme().textSettingsDefault, 80, rowHeight));
    rankLabel_->name = "rank";
    rankLabel_->setX(innerL());
    // The medal lies over the middle of the rank cell; showRank() shows one of the two.
    medal_ = addCentered(std::make_shared<VRank>(cmain));
    medal_->name = "medal";
    medal_->setX(ui::Spacing::center(*rankLabel_, *medal_));
    addCentered(theme().createImage("items/separator"))->setX(ui::Spacing::right(*rankLabel_, spacing.gap / 2));

    flag_ = addChild(TeamLabels::createFlag(cmain, rowHeight));
    flag_->setX(ui::Spacing::right(*rankLabel_, spacing.gap));
    teamName_ = addChild(TeamLabels::createName(theme(), rowHeight));
    teamName_->setX(ui::Spacing::right(*flag_, spacing.gap));
    details_ = theme().createImage("actions/details_up");
    details_->setScale(0.8);
    // Only the height is settled here, as the horizontal place depends on the row's width and is
    // set in setW().
    addCentered(details_);

    guildName_ = addChild(TeamLabels::createCell(theme(), theme().textSettingsSmall, columnsWidth, rowHeight));
    reward_ = add<VReward>(cmain);
    reward_->layout->horizontalAlign = ui::HAlign::center;
    challengeButton_ = theme().createButtonColor("blue", lang().t("matches.actions.challenge"));
    challengeButton_->name = "challenge";
    challengeButton_->resize(columnsWidth, rowHeight - 10);
    addCentered(challengeButton_);
    // This order is the order of the columns. The button has to stay last, because challengesAt()
    // takes everything to the right of its left edge.
    columns = {guildName_, reward_, challengeButton_};
}

void VExhibitionItem::setData(const Item& team)
{
    VListItem::setData(team);
    if (team->own())
        background->setTexture(theme().texture("items/item_background_green2"));
    showRank(team->testMatchRanking);
    TeamLabels::show(team.get(), *flag_, *teamName_);
    guildName_->setText(team->guild ? team->guild->name : "");

    showHourlyReward(*reward_, *team);
    reward_->fitLine(columnsWidth);
    reward_->setY(half(rowHeight - reward_->lineHeight()));

    const Team& challenger = *challengerFn_();
    // A smaller number is a better rank: a challenger at 7 gets the button on the row of 5 but not
    // on that of 9, nor on a row of equal rank.
    challengeButton_->setVisible(!team->own() && team->testMatchRanking < challenger.testMatchRanking);
    // With no challenge left the button stays visible but disabled.
    challengeButton_->setEnabled(challenger.testMatchCount > 0);
}

void VExhibitionItem::showRank(int rank)
{
    // Ranks 1 to 3 get a medal; 4 is written as "#4", and so is any rank below 1.
    const bool medalled = rank >= 1 && rank <= medalledRanks;
    medal_->setVisible(medalled);
    medal_->setRank(rank);
    rankLabel_->setVisible(!medalled);
    rankLabel_->setText("#" + lang().number(rank));
}

bool VExhibitionItem::challengesAt(double x) const
{
    // Tests visibility and not whether the button is enabled, so a tap on a disabled one doesn't
    // open the team; the page's own count check then stops the challenge.
    return challengeButton_->visible() && x > challengeButton_->x();
}

void VExhibitionItem::setW(double w)
{
    VListItem::setW(w);
    // Works from right to left once the base class has the new width: the arrow goes before the
    // first column, and the name gets the rest. With the arrow at 500 and the name at 200, the
    // name is 290 wide. A narrow row still leaves it 1.
    details_->setX(columnX(0) - spacing.gap - details_->width());
    teamName_->setWidth(std::max(1.0, details_->x() - 10 - teamName_->x()));
}

} // namespace fc::game
