#pragma once

#include "foundation/records/MiniGameGuild.h"
#include "game/viewcontroller/VController.h"

namespace fc::game {

/// Opens the guilds' pages, and binds their actions to the guild controller.
class VCGuild : public VController {
public:
    using GuildPtr = std::shared_ptr<MiniGameGuild>;

    using VController::VController;

    /// The player's guild, or the search for one.
    Promise<> showGuilds();
    /// A record that is not complete is loaded first.
    Promise<> showGuild(const GuildPtr& guild);
    void updateGuild();
    Promise<> showRanking();

private:
    Promise<> showSearch();
    void openPage(const GuildPtr& guild);
    /// The player has founded a guild or joined one.
    Promise<> onEntered();
    void onLeft();
    void showTeamOf(const MiniGameGuildMember& member);
};

} // namespace fc::game
