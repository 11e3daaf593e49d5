#pragma once

#include "foundation/records/MiniGameGuild.h"
#include "game/view/menu/VMenuTile.h"

namespace fc::ui {
class Button;
}

namespace fc::game {

class VFlag;

/// The tile of the player's guild, or an invitation to join one.
class VGuildTile : public VMenuTile {
public:
    explicit VGuildTile(CMain& cmain);

    /// Null without a guild.
    void setup(const MiniGameGuild* guild);

private:
    void layOutContent() override;

    std::shared_ptr<ui::Container> summary_;
    std::shared_ptr<VFlag> flag_;
    std::shared_ptr<ui::Text> name_;
    std::shared_ptr<ui::Text> members_;
    std::shared_ptr<ui::Button> join_;
};

} // namespace fc::game
