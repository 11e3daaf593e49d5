/*
 * Lays out a club's row: the flag, a name that takes the free width, and the columns of a
 * subclass.
 */
#include "game/view/ranking/VTeamItem.h"

#include "game/controller/GXLang.h"
#include "game/model/team/Team.h"
#include "game/view/ranking/TeamLabels.h"
#include "game/view/theme/Theme.h"

namespace fc::game {

VTeamItem::VTeamItem(CMain& cmain) : VColumnRow(cmain)
{
    flag_ = addChild(TeamLabels::createRowFlag(cmain, rowHeight));
    flag_->setX(innerL());
    name_ = addChild(TeamLabels::createName(theme(), rowHeight));
}

void VTeamItem::showTeam(const Team* team)
{
    TeamLabels::show(team, *flag_, *name_);
    // For a null team show() has set a "?" and the default flag; a header hides the flag and
    // replaces the text.
    flag_->setVisible(team != nullptr);
    if (!team)
        name_->setText(lang().t("teams.attributes.name"));
}

std::shared_ptr<ui::Text> VTeamItem::addTextColumn(const std::string& name, const ui::TextSettings& settings,
                                                   ui::HAlign align)
{
    auto text = addChild(TeamLabels::createCell(theme(), settings, columnsWidth, rowHeight, align));
    text->name = name;
    columns.push_back(text);
    return text;
}

void VTeamItem::setW(double w)
{
    VColumnRow::setW(w);
    // Read again at each resize, because a subclass may have moved the flag, as VRankingTeamItem
    // does.
    name_->setX(ui::Spacing::right(*flag_, spacing.gap));
    // With the first column at 500, a gap of 10 and the name at 150, the name is 340 wide. A row
    // that is too narrow leaves it 1, never zero or less.
    name_->setWidth(std::max(1.0, columnX(0) - spacing.gap - name_->x()));
}

} // namespace fc::game
