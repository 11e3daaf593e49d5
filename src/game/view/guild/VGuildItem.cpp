/*
 * Builds the rows of guild lists: a flag and a name on the left, then text columns added by the
 * derived class. The name's width is whatever the columns leave, so it is worked out in setW()
 * after the base class has taken the new width.
 */
#include "game/view/guild/VGuildItem.h"

#include "game/controller/GXLang.h"
#include "game/view/ranking/TeamLabels.h"
#include "game/view/theme/Theme.h"
#include "ui/text/Text.h"

namespace fc::game {

namespace {

constexpr double rowHeight = 80;

} // namespace

VGuildRow::VGuildRow(CMain& cmain) : VColumnRow(cmain)
{
    spacing = theme().defaultSpacing;
    flag_ = addChild(TeamLabels::createFlag(cmain, rowHeight));
    flag_->setX(innerL());
    name_ = addChild(TeamLabels::createName(theme(), rowHeight));
    name_->setX(ui::Spacing::right(*flag_, spacing.gap));
}

std::shared_ptr<ui::Text> VGuildRow::addColumn(ui::HAlign align)
{
    // Reads columnsWidth at once, so a derived constructor must set it before adding its first
    // column. Columns stand in the order they are added.
    auto cell = addChild(TeamLabels::createCell(theme(), theme().textSettingsDefault, columnsWidth, rowHeight, align));
    columns.push_back(cell);
    return cell;
}

void VGuildRow::setW(double w)
{
    VColumnRow::setW(w);
    // Never below 1, even where the columns reach the name.
    name_->setWidth(std::max(1.0, columnX(0) - spacing.gap - name_->x()));
}

VGuildItem::VGuildItem(CMain& cmain) : VListItem(cmain)
{
    columnsWidth = 200;
    members_ = addColumn();
    points_ = addColumn(ui::HAlign::right);
}

void VGuildItem::setData(const Item& guild)
{
    VListItem::setData(guild);
    name = "guild." + guild->name;
    flag_->setCountry(guild->country);
    name_->setText(guild->name);
    members_->setText(lang().number(guild->membersTotal) + '/' + lang().number(guild->membersMax));
    points_->setText(lang().number(guild->points));
}

} // namespace fc::game
