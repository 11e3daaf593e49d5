/*
 * Declares a dialog that is readied in two steps: init() creates the list, then setup() hands it
 * guilds and callback.
 */
#pragma once

#include "game/view/guild/VGuildList.h"
#include "game/view/utils/VDialog.h"

namespace fc::game {

/// The best guilds.
class VGuildsRanking : public VDialog {
public:
    struct Setup {
        VGuildList::Guilds guilds;
        VGuildList::GuildFn guildFn;
    };

    void init() override;
    void setup(const Setup& setup);

private:
    std::shared_ptr<VGuildList> list_;
};

} // namespace fc::game
