#pragma once

#include "game/view/utils/ViewContext.h"
#include "minigames/view/chat/VMiniGameChatItem.h"

namespace fc::game {

/// The base of the game's chat rows. One with a background is a bubble: the player's own stand at the right.
class VChatItem : public minigames::VMiniGameChatItem, public ViewContext {
public:
    explicit VChatItem(CMain& cmain);

protected:
    void setup(const minigames::ChatItemPtr& newItem) override;
    /// The background, and the title that names the author.
    void addBubble();
    /// Grows with its content.
    void addBody(ui::HAlign align);
    bool isOwn() const;
};

/// What a member has written.
class VChatMessageItem : public VChatItem {
public:
    explicit VChatMessageItem(CMain& cmain);
};

/// What has happened in the guild, in the colour of its kind.
class VChatEventItem : public VChatItem {
public:
    explicit VChatEventItem(CMain& cmain);

protected:
    void setup(const minigames::ChatItemPtr& newItem) override;
};

} // namespace fc::game
