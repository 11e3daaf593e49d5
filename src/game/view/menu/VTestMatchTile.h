#pragma once

#include "game/view/menu/VMenuTile.h"

namespace fc::game {

class Team;
class VReward;

/// The tile of the exhibition ladder: the team's place, what it earns, and the matches that are left.
class VTestMatchTile : public VMenuTile {
public:
    explicit VTestMatchTile(CMain& cmain);

    void setup(const Team& team);

private:
    void layOutContent() override;

    std::shared_ptr<ui::Text> rank_;
    std::shared_ptr<VReward> reward_;
};

} // namespace fc::game
