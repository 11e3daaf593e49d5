#pragma once

#include "foundation/promise/Promise.h"
#include "minigames/MiniGameController.h"
#include "minigames/messages/MiniGameInbox.h"

namespace fc::inline foundation {
class MiniGameGuild;
}

namespace fc::minigames {

/// The mail between players.
class MiniGameMessages : public MiniGameController {
public:
    using Recipients = std::vector<MiniGameInboxRecipient>;

    explicit MiniGameMessages(MiniGame& game);

    /// Loads them all, and gives them oldest first.
    Promise<std::vector<InboxMessagePtr>> getMessages();
    /// When not everybody could be reached, it fulfils once the player has been told.
    Promise<> sendMessage(const std::vector<std::string>& to, const std::string& title, const std::string& message);
    /// The player's guild and each of its members.
    Promise<Recipients> getEligibleRecipients();

    MiniGameInboxRecipient getRecipientFrom(const MiniGameGuild& guild) const;
    /// For a member record and a guild member alike.
    template <class Player>
    requires requires(Player player) { player.memberId; }
    static MiniGameInboxRecipient getRecipientFrom(const Player& player)
    {
        return {player.memberId, player.pseudo.empty() ? "Member #" + player.memberId : player.pseudo};
    }
    static void addRecipients(MiniGameInboxMessage& message, const Recipients& recipients);
    /// Addresses the reply to everybody, and numbers its title: "Re: T", "Re: (2) T", "Re: (3) T".
    static void replyTo(const MiniGameInboxMessage& message, MiniGameInboxMessage& reply, const std::string& re,
                        bool includeQuote);

    /// These three fulfil when their dialog is on screen.
    Promise<> showInbox(const InboxMessagePtr& opened = {});
    Promise<> showNewMessage(const Recipients& to = {});
    Promise<> showReplyMessage(const MiniGameInboxMessage& message);

private:
    MiniGameInbox& inbox() const;
    /// Null for a record of an unknown type.
    InboxMessagePtr handleMessage(const Value& record);
    void onPushed(const Value& item);
    Promise<> showWrite(const InboxMessagePtr& draft);
    Promise<> sendDraft(const MiniGameInboxMessage& draft);
};

} // namespace fc::minigames
