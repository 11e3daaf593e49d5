#include "game/view/league/VMatchItem.h"

#include "game/CMain.h"
#include "game/controller/CUniqueReference.h"
#include "game/controller/GXLang.h"
#include "game/model/match/Match.h"
#include "game/view/ranking/TeamLabels.h"
#include "game/view/theme/Theme.h"

namespace fc::game {

namespace {

constexpr double rowHeight = 80;
constexpr double resultWidth = 180;

} // namespace

VMatchItem::VMatchItem(CMain& cmain) : VListItem(cmain)
{
    homeFlag_ = addChild(TeamLabels::createFlag(cmain, rowHeight));
    awayFlag_ = addChild(TeamLabels::createFlag(cmain, rowHeight));
    homeName_ = addChild(TeamLabels::createName(theme(), rowHeight));
    awayName_ = addChild(TeamLabels::createName(theme(), rowHeight, ui::HAlign::right));
    result_ = addChild(TeamLabels::createCell(theme(), theme().textSettingsBitmap, resultWidth, rowHeight));
    result_->name = "result";
}

void VMatchItem::setData(const Item& match)
{
    VListItem::setData(match);
    setVisible(match != nullptr);
    if (!match)
        return;
    TeamLabels::show(match->dom(cmain.creferences.get()).get(), *homeFlag_, *homeName_);
    TeamLabels::show(match->ext(cmain.creferences.get()).get(), *awayFlag_, *awayName_);
    result_->setText(resultOrDate(*match));
}

std::string VMatchItem::resultOrDate(const Match& match) const
{
    if (match.completed())
        return Theme::getScoreText(toInt32(*match.scoreDom), toInt32(match.scoreExt.value_or(0)));
    return match.timed() ? lang().date(*match.startTime) : "-";
}

void VMatchItem::setW(double w)
{
    VListItem::setW(w);
    homeFlag_->setX(innerL());
    awayFlag_->setX(w - innerR() - awayFlag_->width());
    result_->setX(half(w - resultWidth));
    homeName_->setX(ui::Spacing::right(*homeFlag_, spacing.gap));
    awayName_->setX(ui::Spacing::right(*result_, spacing.gap));

    const double nameWidth = std::max(1.0, result_->x() - spacing.gap - homeName_->x());
    homeName_->setWidth(nameWidth);
    awayName_->setWidth(nameWidth);
}

} // namespace fc::game
