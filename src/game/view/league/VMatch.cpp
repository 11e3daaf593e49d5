/*
 * Puts a single match card on a page and passes data and size on to it.
 */
#include "game/view/league/VMatch.h"

#include "game/controller/CAssets.h"
#include "ui/text/Text.h"

namespace fc::game {
namespace {

constexpr double cardHeight = 700;

} // namespace

VMatch::VMatch(CMain& cmain) : VPage(cmain)
{
    name = "matchPage";
    addBackground(assets().page("match"));
    card_ = addContent(std::make_shared<VNextMatch>(cmain));
    card_->title->setText({});
}

void VMatch::setup(const Setup& setup)
{
    // No playFn is given here, unlike on the league page.
    card_->setup({.match = setup.match, .team = setup.team, .teamFn = setup.teamFn});
}

void VMatch::resize(double width, double height)
{
    VPage::resize(width, height);
    // A page of 1000 with paddings of 20 on both sides gives a card of 960; its height stays
    // fixed.
    card_->resize(width - spacing.paddingH(), cardHeight);
    card_->setPosition(spacing.paddingL, spacing.paddingT);
}

} // namespace fc::game
