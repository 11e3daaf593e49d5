#pragma once

#include "game/view/ranking/VRankingTeamItem.h"

namespace fc::game {

/// A row of the general ranking. The club's rank is its place in the list.
class VRankingItem : public VListItem<std::shared_ptr<Team>, VRankingTeamItem> {
public:
    explicit VRankingItem(CMain& cmain);

    void setData(const Item& team) override;

private:
    std::shared_ptr<ui::Text> guild_;
    std::shared_ptr<ui::Text> score_;
};

} // namespace fc::game
