#pragma once

#include "minigames/guilds/MiniGameGuilds.h"

namespace fc::minigames {
class MiniGameChatItem;
}

namespace fc::game {

class CChats;
class CMain;

/// The guild as this game has it: both teams belong to it, founding one takes money in hand, and its members give each
/// other money through the chat.
class CGuilds : public minigames::MiniGameGuilds {
public:
    explicit CGuilds(CMain& cmain);

    /// Called once the member is known.
    void init();
    void dispose() override;

    /// `guildChat`, under its own type.
    CChats& chats() const;

    /// Offers to buy what is missing of the price first. The price is not deducted.
    Promise<minigames::GuildPtr> showCreate() override;
    Promise<> chatAskMoney();
    Promise<> chatGive(const minigames::MiniGameChatItem& ask);
    /// The whole guild as the server has it now, or anything else for none.
    void adoptGuild(const Value& json);

    CMain& cmain;

protected:
    minigames::GuildPtr setPlayerGuild(minigames::GuildPtr guild) override;
    void onDonation(const Value& message);
    /// The server tells of an acceptance, a kick, a new title or a join request at the next poll.
    void onGuildChanged(const Value& message);
};

} // namespace fc::game
