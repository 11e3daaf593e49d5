/*
 * Lists guilds and passes the tapped one to guildFn, which the owner sets after construction. Rows
 * are made on demand from the captured cmain, which must therefore outlive the list.
 */
#pragma once

#include "game/view/guild/VGuildItem.h"

namespace fc::game {

/// Guilds, of which a tap opens one.
class VGuildList : public ui::InfiniteList<VGuildItem::Item> {
public:
    using Guilds = std::vector<VGuildItem::Item>;
    using GuildFn = Callback<void(const VGuildItem::Item&)>;

    explicit VGuildList(CMain& cmain) : InfiniteList([&cmain] { return std::make_shared<VGuildItem>(cmain); }, 80, 14)
    {
        signalClick.add(this, [this] {
            if (const auto guild = selectedItem())
                guildFn(*guild);
        });
    }

    GuildFn guildFn;
};

} // namespace fc::game
