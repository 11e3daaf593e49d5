/*
 * Builds a row from a flag and a name for each club, with a score cell and a date cell sharing the
 * middle. The constructor makes the parts at fixed heights, setData() fills them from the match,
 * and setW() places them across the row.
 */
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
constexpr double scoreWidth = 100;
constexpr double dateWidth = 150;

} // namespace

VMatchItem::VMatchItem(CMain& cmain) : VListItem(cmain)
{
    homeFlag_ = addChild(TeamLabels::createRowFlag(cmain, rowHeight));
    awayFlag_ = addChild(TeamLabels::createRowFlag(cmain, rowHeight));
    homeName_ = addChild(TeamLabels::createName(theme(), rowHeight));
    awayName_ = addChild(TeamLabels::createName(theme(), rowHeight, ui::HAlign::right));
    score_ = addChild(TeamLabels::createCell(theme(), theme().textSettingsBitmap, scoreWidth, rowHeight));
    score_->name = "score";
    date_ = addChild(TeamLabels::createCell(theme(), theme().textSettingsBitmap, dateWidth, rowHeight));
    date_->name = "date";
}

void VMatchItem::setData(const Item& match)
{
    VListItem::setData(match);
    // A null match hides the row and leaves its old contents; the next real match shows it again
    // and overwrites them.
    setVisible(match != nullptr);
    if (!match)
        return;
    TeamLabels::show(match->dom(cmain.creferences.get()).get(), *homeFlag_, *homeName_);
    TeamLabels::show(match->ext(cmain.creferences.get()).get(), *awayFlag_, *awayName_);
    // Only one of the two has a text at a time.
    const bool completed = match->completed();
    // Relies on a completed match having a scoreDom, which is dereferenced; a missing scoreExt
    // counts as 0.
    score_->setText(completed ? Theme::getScoreText(toInt32(*match->scoreDom), toInt32(match->scoreExt.value_or(0)))
                              : "");
    // A match still to come shows its start time, or a dash when it is not timed.
    date_->setText(completed ? "" : match->timed() ? lang().date(*match->startTime) : "-");
}

void VMatchItem::setW(double w)
{
    VListItem::setW(w);
    homeFlag_->setX(innerL());
    awayFlag_->setX(w - innerR() - awayFlag_->width());
    score_->setX(std::floor((w - scoreWidth) / 2));
    // Centred like the score, so the two cells overlap, which works because one of them is empty.
    date_->setX(std::floor((w - dateWidth) / 2));
    homeName_->setX(ui::Spacing::right(*homeFlag_, spacing.gap));
    awayName_->setX(ui::Spacing::right(*score_, spacing.gap));

    // The names are measured against the date, the wider cell. With a row of 1000, the date starts
    // at 425; a home name at 100 and a gap of 10 leave 315. The lower limit of 1 keeps the width
    // positive in a very narrow row.
    const double nameWidth = std::max(1.0, date_->x() - spacing.gap - homeName_->x());
    homeName_->setWidth(nameWidth);
    awayName_->setWidth(nameWidth);
}

} // namespace fc::game
