#pragma once

#include "game/view/player/VPlayerItem.h"

namespace fc::game {

/// A player in the dialog of a team, with his age and quality.
class VSquadPlayerItem : public VPlayerItem<> {
public:
    explicit VSquadPlayerItem(CMain& cmain);

    void setData(const Item& player) override;
};

} // namespace fc::game
