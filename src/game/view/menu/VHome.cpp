/*
 * Fills the first page from a stored copy of its setup: the next match on top, a carousel of three
 * cards below. Each update reads the balances and picks the card texts afresh from the city and
 * team, so it can be called again whenever these change. Both update and resize end in
 * centerCards, because the items and the width each affect where the cards sit.
 */
#include "game/view/menu/VHome.h"

#include "game/controller/GXLang.h"
#include "game/data/Data.h"
#include "game/model/city/City.h"
#include "game/model/team/Team.h"
#include "game/view/theme/Theme.h"

namespace fc::game {

namespace {

/// A retirement is announced when it is fewer seasons away than this.
constexpr int retirementNotice = 4;
// The cards don't grow beyond this; resize splits the height left over above and below the
// content.
constexpr double tallestCard = 460;

} // namespace

VHome::VHome(CMain& cmain) : VPage(cmain)
{
    name = "home";
    addBackground(theme().texture("menu", "pages"));
    spacing.paddingB += 20;
    nextMatch_ = add<VNextMatch>(cmain);
    // The factory keeps a reference to cmain, which must outlive the carousel.
    cards_ = add<ui::InfiniteCarousel<HomeCard>>([&cmain] { return std::make_shared<VHomeItem>(cmain); }, 450, 50);
    cards_->scrollbarsShow = false;
}

void VHome::setup(const Setup& setup)
{
    shown_ = setup;
    update();
}

void VHome::update()
{
    // Nothing is known before the first setup. Once there is a city there must be a team too,
    // since recruitText reads it unchecked.
    if (!shown_.city)
        return;
    nextMatch_->setup({.match = shown_.match,
                       .team = shown_.team,
                       .league = shown_.league,
                       .playFn = shown_.playFn,
                       .teamFn = shown_.teamFn,
                       .startLabel = lang().t("leagues.actions.start")});
    // This button only leads to the league page, so it costs nothing.
    nextMatch_->hidePrice();

    // The card holds the balance as it is now, so a later change shows only after another update.
    const auto card = [this](Currency::Kind kind, std::string text, std::string_view labelKey,
                             const ui::Action& action) {
        return HomeCard{kind, shown_.city->balance(kind), std::move(text), lang().t(labelKey), action};
    };
    cards_->setItems({card(Currency::MONEY, buildingText(), "buildings.actions.build", shown_.stadiumFn),
                      card(Currency::TRAINING, trainingText(), "buildings.types.training.tooltip", shown_.trainingFn),
                      card(Currency::RECRUITER, recruitText(), "buildings.types.recruiter.tooltip", shown_.recruitFn)});
    centerCards();
}

// Names the first building in the city's order that has time remaining, even if others are being
// upgraded as well.
std::string VHome::buildingText() const
{
    for (const auto& building : shown_.city->buildings)
        if (const auto remaining = building->remainingTime())
            return lang().t("home.building.upgrading", Record{{"building", building->type}, {"time", *remaining}});
    return lang().t("home.building.noUpgrade");
}

std::string VHome::trainingText() const
{
    const double points = shown_.city->trainingPoints();
    // The test for 0 keeps a city whose maximum is 0 from being told that its points are full, as
    // 0 >= 0 would hold.
    return lang().t(points != 0 && points >= shown_.city->trainingPointsMax() ? "home.training.max" : "home.training");
}

// Looks at the oldest age in the team and counts the players who share it. With a maxAge of 35 and
// two players of 32, 3 seasons are left, which is below 4, so the text announces 2 players in 3
// seasons. At 31 the plain text is used. A team without players keeps the age 0 and so has maxAge
// seasons left.
std::string VHome::recruitText() const
{
    const auto& players = shown_.team->players;
    int oldest = 0;
    for (const auto& player : players)
        oldest = std::max(oldest, player->age);
    const int seasons = Data::current().team.maxAge - oldest;
    if (seasons >= retirementNotice)
        return lang().t("home.recruit");
    const auto count = static_cast<int>(std::ranges::count(players, oldest, &Player::age));
    return lang().t("home.recruit.retirement", Record{{"players", count}, {"seasons", seasons}});
}

void VHome::resize(double width, double height)
{
    VPage::resize(width, height);
    // What remains for the cards after the paddings, the next match and the gap. A room of 600
    // gives cards of 460 and moves the content down by 70; a room of 400 gives cards of 400 and no
    // shift.
    const double room = height - spacing.paddingV() - VNextMatch::naturalHeight - spacing.gap;
    const double cardHeight = std::min(room, tallestCard);
    nextMatch_->setPosition(spacing.paddingL, spacing.paddingT + half(room - cardHeight));
    nextMatch_->resize(width - spacing.paddingH(), VNextMatch::naturalHeight);
    cards_->setPosition(spacing.paddingL, ui::Spacing::below(*nextMatch_, spacing.gap));
    cards_->resize(width - spacing.paddingH(), cardHeight);
    centerCards();
}

void VHome::centerCards()
{
    // Equal space on both sides while the cards fit: content of 1450 in a carousel of 1650 gets
    // 100 on the left. Wider content would give a negative padding, hence the 0.
    cards_->paddingL = std::max<int>(0, half(cards_->w() - cards_->getContentWidth()));
    cards_->update();
    cards_->scrollTo(cards_->paddingL, 0);
}

} // namespace fc::game
