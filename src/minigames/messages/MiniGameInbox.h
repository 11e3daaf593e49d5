#pragma once

#include "platform/runtime/Signal.h"

namespace fc::minigames {

class MiniGameInboxMessage;

struct MiniGameInbox {
    /// Oldest first.
    std::vector<std::shared_ptr<MiniGameInboxMessage>> messages;
    /// How many the player has not been shown yet.
    unsigned unread = 0;

    Signal<const std::shared_ptr<MiniGameInboxMessage>&> signalReceived;
    /// The unread count was reset.
    Signal<> signalChanged;
};

} // namespace fc::minigames
