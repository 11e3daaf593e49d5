/*
 * Builds the flag and text parts of a club's line and fills them from a team. The create functions
 * return parts without a parent: the caller adds them and sets their x.
 */
#include "game/view/ranking/TeamLabels.h"

#include "game/model/team/Team.h"
#include "game/view/theme/Theme.h"

namespace fc::game::TeamLabels {

std::shared_ptr<VFlag> createFlag(CMain& cmain, double lineHeight)
{
    constexpr double inset = 10;
    auto flag = std::make_shared<VFlag>(cmain);
    flag->name = "flag";
    // A line height of 80 gives a flag 60 high, from y 10 to y 70.
    flag->setScale((lineHeight - 2 * inset) / flag->height());
    flag->setY(inset);
    return flag;
}

std::shared_ptr<VFlag> createRowFlag(CMain& cmain, double rowHeight)
{
    constexpr double overhang = 5;
    auto flag = std::make_shared<VFlag>(cmain);
    flag->name = "flag";
    // A row height of 80 gives a flag 90 high, from y -5 to y 85, so it sticks out by 5 at both
    // ends.
    flag->setScale((rowHeight + 2 * overhang) / flag->height());
    flag->setY(-overhang);
    return flag;
}

std::shared_ptr<ui::Text> createName(Theme& theme, double lineHeight, ui::HAlign align)
{
    auto name = createCell(theme, theme.textSettingsDefault, theme.textSettingsDefault.width, lineHeight, align);
    name->name = "teamName";
    return name;
}

std::shared_ptr<ui::Text> createCell(Theme& theme, ui::TextSettings settings, double width, double lineHeight,
                                     ui::HAlign align)
{
    // The settings came by value, so the theme's own settings keep their size and alignment.
    settings.width = toInt32(width);
    settings.height = toInt32(lineHeight);
    settings.horizontalAlign = align;
    auto cell = theme.createText(settings);
    cell->setWordWrap(false);
    return cell;
}

void show(const Team* team, VFlag& flag, ui::Text& name)
{
    flag.setCountry(team ? team->country : "");
    name.setText(team ? team->name : "?");
    name.setColor(team && team->own() ? Theme::colorMe : scene::white);
}

} // namespace fc::game::TeamLabels
