#pragma once

#include "foundation/meta/JsonFwd.h"
#include "platform/runtime/Signal.h"
#include "platform/runtime/Value.h"

namespace fc::minigames {

/// A member, or a guild as a whole.
struct MiniGameInboxRecipient {
    /// "guild" stands for the player's own.
    std::string id;
    std::string name;

    static const JsonTable<MiniGameInboxRecipient>& jsonTable();
};

class MiniGameInboxMessage {
public:
    /// The width of a quoted line.
    static constexpr std::size_t REPLY_LINE_LENGTH = 20;

    std::string id;
    /// A message from the game itself has no sender.
    std::optional<MiniGameInboxRecipient> from;
    std::vector<MiniGameInboxRecipient> to;
    double date = 0;
    std::string title;
    std::string text;
    bool isNew = false;

    std::vector<std::string> toIds() const;
    bool hasRecipient(const std::string& recipientId) const;

    static const JsonTable<MiniGameInboxMessage>& jsonTable();
};

using InboxMessagePtr = std::shared_ptr<MiniGameInboxMessage>;

struct MiniGameInbox {
    /// Oldest first.
    std::vector<InboxMessagePtr> messages;
    /// How many the player has not been shown yet.
    unsigned unread = 0;

    Signal<const InboxMessagePtr&> signalReceived;
    /// The unread count was reset.
    Signal<> signalChanged;

    /// Null when there is none.
    InboxMessagePtr getMessage(const std::string& id) const;
};

} // namespace fc::minigames
