#pragma once

#include "game/view/utils/VListItem.h"

namespace fc::ui {
class Text;
}

namespace fc::game {

class Match;
class VFlag;

/// A fixture's row: both clubs, and between them the score or else the date.
class VMatchItem : public VListItem<std::shared_ptr<Match>> {
public:
    explicit VMatchItem(CMain& cmain);

    void setData(const Item& match) override;
    void setW(double w) override;

private:
    std::shared_ptr<VFlag> homeFlag_;
    std::shared_ptr<VFlag> awayFlag_;
    std::shared_ptr<ui::Text> homeName_;
    std::shared_ptr<ui::Text> awayName_;
    std::shared_ptr<ui::Text> score_;
    std::shared_ptr<ui::Text> date_;
};

} // namespace fc::game
