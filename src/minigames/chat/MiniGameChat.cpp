/*
 * Searches and marks the chat's items from the newest end backwards.
 */
#include "minigames/chat/MiniGameChat.h"

#include "foundation/utils/TimeUtils.h"

#include <algorithm>

namespace fc::minigames {

ChatItemPtr MiniGameChat::getItem(unsigned id) const
{
    const auto found = std::ranges::find(items.rbegin(), items.rend(), id, &MiniGameChatItem::id);
    return found == items.rend() ? nullptr : *found;
}

double MiniGameChat::timeSinceLastItem() const
{
    // An empty chat gives the whole clock value, which a caller's clamp turns into its longest
    // delay.
    return items.empty() ? TimeUtils::now() : items.back()->age();
}

void MiniGameChat::markAllRead()
{
    // Stops at the first item that is already read.
    for (auto item = items.rbegin(); item != items.rend() && (*item)->isNew; ++item)
        (*item)->isNew = false;
}

} // namespace fc::minigames
