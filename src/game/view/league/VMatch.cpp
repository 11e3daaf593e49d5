#include "game/view/league/VMatch.h"

#include "game/controller/CAssets.h"
#include "ui/text/Text.h"

#include <algorithm>

namespace fc::game {
namespace {

constexpr double maxScale = 1.5;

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
    card_->setup({.match = setup.match, .team = setup.team, .teamFn = setup.teamFn});
}

// The card alone would leave most of the page empty, so it grows to fill it and stands in its middle.
void VMatch::resize(double width, double height)
{
    VPage::resize(width, height);
    const double areaW = width - spacing.paddingH(), areaH = height - spacing.paddingV();
    const double scale =
        std::clamp(std::min(areaH / VNextMatch::naturalHeight, areaW / card_->fieldWidth()), 1.0, maxScale);
    card_->setScale(scale);
    card_->resize(areaW / scale, VNextMatch::naturalHeight);
    card_->setPosition(spacing.paddingL, spacing.paddingT + half(areaH - VNextMatch::naturalHeight * scale));
}

} // namespace fc::game
