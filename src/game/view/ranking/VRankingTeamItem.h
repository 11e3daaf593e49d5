#pragma once

#include "game/view/ranking/VTeamItem.h"

namespace fc::game {

class VRank;

/// A club's row with a rank badge over its left end.
class VRankingTeamItem : public VTeamItem {
public:
    explicit VRankingTeamItem(CMain& cmain);

    void setW(double w) override;

protected:
    /// A header has none.
    void showRank(std::optional<int> rank);

private:
    std::shared_ptr<VRank> badge_;
};

} // namespace fc::game
