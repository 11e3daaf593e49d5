/*
 * Builds a bracket card from two lines of equal height, each with a flag, a name and a score over
 * a darker column at the right. The constructor lays out both lines once through addSide, and
 * setData only refills them, so the same card can be given one match after another. A click hands
 * on the match that was set last.
 */
#include "game/view/cup/VTournamentMatchItem.h"

#include "game/CMain.h"
#include "game/controller/CUniqueReference.h"
#include "game/controller/GXLang.h"
#include "game/model/match/Match.h"
#include "game/view/ranking/TeamLabels.h"
#include "game/view/theme/Theme.h"

namespace fc::game {

namespace {

constexpr double scoreWidth = 100;

} // namespace

VTournamentMatchItem::VTournamentMatchItem(CMain& cmain, double width, double height) : VItem(cmain)
{
    // Must come first, as addSide takes its measures from w() and h().
    resize(width, height);
    background = addChild(theme().createImage("items/item_background_light"));
    background->setWidth(width);
    background->setHeight(height);

    // Added before the two sides, so that the scores are drawn on top of it.
    const auto scoreColumn = addChild(theme().createImage("items/item_background_dark"));
    scoreColumn->setX(width - scoreWidth);
    scoreColumn->setWidth(scoreWidth);
    scoreColumn->setHeight(height);

    home_ = addSide(0);
    away_ = addSide(half(height));
    touch_.click = {this, [this] { clickFn(match_); }};
}

VTournamentMatchItem::Side VTournamentMatchItem::addSide(double top)
{
    const double lineHeight = half(h());
    const auto line = add<ui::Container>();
    line->setY(top);

    Side side{.flag = line->addChild(TeamLabels::createFlag(cmain, lineHeight)),
              .name = line->addChild(TeamLabels::createName(theme(), lineHeight)),
              .score =
                  line->addChild(TeamLabels::createCell(theme(), theme().textSettingsBig, scoreWidth, lineHeight))};
    side.flag->setX(innerL());
    side.score->setX(w() - scoreWidth);
    side.name->setX(ui::Spacing::right(*side.flag, spacing.gap));
    // The name gets what is left between flag and score: on a card 400 wide the score starts at
    // 300, and the name ends innerR() before that.
    side.name->setWidth(side.score->x() - innerR() - side.name->x());
    return side;
}

void VTournamentMatchItem::setData(const Item& match)
{
    match_ = match;
    showSide(home_, match->dom(cmain.creferences.get()).get(), match->scoreDom);
    showSide(away_, match->ext(cmain.creferences.get()).get(), match->scoreExt);
}

void VTournamentMatchItem::showSide(const Side& side, const Team* team, std::optional<double> score) const
{
    TeamLabels::show(team, *side.flag, *side.name);
    side.flag->setVisible(team != nullptr);
    // Tests whether there is a score, not its value, so a 0 is shown while a match without a score
    // leaves the column blank.
    side.score->setText(score ? lang().number(*score) : "");
}

} // namespace fc::game
