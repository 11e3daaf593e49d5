#pragma once

#include "game/view/player/VAttributeRow.h"

namespace fc::game {

struct Player;

struct PlayerAttribute {
    std::shared_ptr<Player> player;
    /// "attack", "defense", "post", "position" or "injured".
    std::string attribute;
};

/// A row of a player's profile.
class VPlayerAttributeItem : public VAttributeRow, public ui::IInfiniteContainerItem<PlayerAttribute> {
public:
    using Item = PlayerAttribute;

    explicit VPlayerAttributeItem(CMain& cmain) : VAttributeRow(cmain, 150) {}

    void setData(const Item& item) override;

private:
    std::string valueOf(const Player& player, const std::string& attribute) const;
};

} // namespace fc::game
