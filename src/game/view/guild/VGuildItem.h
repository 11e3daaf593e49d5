#pragma once

#include "foundation/records/MiniGameGuild.h"
#include "game/view/utils/VListItem.h"

namespace fc::ui {
class Text;
}

namespace fc::game {

class VFlag;

/// What the rows of guilds and of their members share: a flag, a name and columns of text.
class VGuildRow : public VColumnRow {
public:
    explicit VGuildRow(CMain& cmain);

    void setW(double w) override;

protected:
    std::shared_ptr<ui::Text> addColumn(ui::HAlign align = ui::HAlign::center);

    std::shared_ptr<VFlag> flag_;
    std::shared_ptr<ui::Text> name_;
};

/// A guild in a list.
class VGuildItem : public VListItem<std::shared_ptr<MiniGameGuild>, VGuildRow> {
public:
    explicit VGuildItem(CMain& cmain);

    void setData(const Item& guild) override;

private:
    std::shared_ptr<ui::Text> members_;
    std::shared_ptr<ui::Text> points_;
};

} // namespace fc::game
