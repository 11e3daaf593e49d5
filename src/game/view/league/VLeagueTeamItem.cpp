/*
 * Fills a ranking row with a league line, or with column titles when the line is null. One table
 * drives both: the constructor makes a cell for each of its entries, showLine() reads the values
 * through its member pointers, and showHeader() translates the cells' names.
 */
#include "game/view/league/VLeagueTeamItem.h"

#include "game/controller/GXLang.h"
#include "game/model/league/LeagueTeam.h"
#include "game/view/theme/Theme.h"
#include "ui/text/Text.h"

namespace fc::game {

namespace {

struct Column {
    const char* name;
    int LeagueTeam::*value;
};

// Each name is also the end of a translation key, "leagues.attributes.<name>", so renaming one
// here changes its title's key. The order is that of the cells.
constexpr std::array<Column, 5> tableColumns{{{"wins", &LeagueTeam::wins},
                                              {"draws", &LeagueTeam::draws},
                                              {"losses", &LeagueTeam::losses},
                                              {"goalAverage", &LeagueTeam::goals},
                                              {"points", &LeagueTeam::points}}};

} // namespace

VLeagueTeamItem::VLeagueTeamItem(CMain& cmain, Callback<std::string()> headingFn)
    : VListItem(cmain), headingFn_(std::move(headingFn))
{
    for (const Column& column : tableColumns)
        cells_.push_back(addTextColumn(column.name, theme().textSettingsBitmap));
}

void VLeagueTeamItem::setData(const Item& line)
{
    VListItem::setData(line);
    if (line)
        showLine(*line);
    else
        showHeader();
}

void VLeagueTeamItem::showHeader()
{
    showRank(std::nullopt);
    showTeam(nullptr);
    // Set after showTeam(), so that the heading is what stays in the name column.
    if (headingFn_)
        name_->setText(headingFn_());
    for (const auto& cell : cells_)
        cell->setText(lang().t("leagues.attributes." + cell->name));
}

void VLeagueTeamItem::showLine(const LeagueTeam& line)
{
    showRank(line.rank);
    showTeam(line.team.get());
    if (!line.team)
        name_->setText("?");
    // Relies on the constructor having added the cells in the order of tableColumns.
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const auto value = tableColumns[i].value;
        // Only goals get a plus, zero included: 5 reads "+5" and 0 reads "+0", while 5 wins stay
        // "5".
        const bool plus = value == &LeagueTeam::goals && line.goals >= 0;
        cells_[i]->setText((plus ? "+" : "") + lang().number(line.*value));
    }
}

} // namespace fc::game
