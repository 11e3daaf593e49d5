#pragma once

#include "minigames/chat/MiniGameChatItem.h"
#include "platform/runtime/Signal.h"

namespace fc::minigames {

/// The client's copy of one guild's chat.
struct MiniGameChat {
    /// Oldest first. An item that changes keeps its place.
    std::vector<ChatItemPtr> items;
    /// The highest `id` or `id2` received. The server answers with what came after it.
    unsigned latestId = 0;
    bool isLoaded = false;

    /// Once, after the first poll.
    Signal<> signalLoaded;
    Signal<const ChatItemPtr&> signalItemAdded;
    Signal<const ChatItemPtr&> signalItemRemoved;
    Signal<const ChatItemPtr&> signalItemUpdated;

    /// Null when there is none.
    ChatItemPtr getItem(unsigned id) const;
    /// Very long when the chat is empty.
    double timeSinceLastItem() const;
    bool hasNew() const { return !items.empty() && items.back()->isNew; }
    void markAllRead();
};

} // namespace fc::minigames
