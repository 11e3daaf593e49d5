#pragma once

#include "game/view/utils/VListItem.h"

namespace fc::ui {
class Text;
struct TextSettings;
} // namespace fc::ui

namespace fc::game {

class Team;
class VFlag;

/// The look of a club's row: its flag and name, and then the columns that a subclass adds.
class VTeamItem : public VColumnRow {
public:
    static constexpr double rowHeight = 80;

    explicit VTeamItem(CMain& cmain);

    void setW(double w) override;

protected:
    /// Without a club the row shows the title of the name column.
    void showTeam(const Team* team);
    /// Set `columnsWidth` first.
    std::shared_ptr<ui::Text> addTextColumn(const std::string& name, const ui::TextSettings& settings,
                                            ui::HAlign align = ui::HAlign::center);

    std::shared_ptr<VFlag> flag_;
    std::shared_ptr<ui::Text> name_;
};

} // namespace fc::game
