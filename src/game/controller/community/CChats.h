#pragma once

#include "minigames/chat/MiniGameChats.h"

namespace fc::inline foundation {
class LocalData;
}

namespace fc::game {

class CMain;

/// The guild's chat, which also remembers between runs how far the player has read.
class CChats : public minigames::MiniGameChats {
public:
    explicit CChats(CMain& cmain);

    /// Of the newest item that the player has had on screen.
    std::optional<double> lastSeenDate() const;
    /// The unbroken run of items at the chat's end that the player has not seen.
    int countUnseen() const;

    void reset() override;
    void setVisible(bool visible) override;

    CMain& cmain;

protected:
    void handleResponse(const Value& reply) override;
    minigames::ChatItemPtr handleItem(const Value& record) override;
    void addItem(const minigames::ChatItemPtr& item) override;
    void setLastSeenMessage(const minigames::MiniGameChatItem& item);

private:
    std::shared_ptr<LocalData> localData_;
    /// Whether the reply being handled tells of a gift.
    bool giftSeen_ = false;
};

} // namespace fc::game
