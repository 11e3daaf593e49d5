#pragma once

#include "game/view/chat/VChat.h"
#include "game/view/utils/ViewContext.h"
#include "ui/containers/SidePanel.h"

namespace fc::game {

class VNotification;

/// Slides the chat in from the right edge. It is there only while the player has a guild.
class VChatPanel : public ui::SidePanel, public ViewContext {
public:
    explicit VChatPanel(CMain& cmain);

    /// Does nothing for the chat that it shows already.
    void setup(const VChat::Setup& setup);
    void update();
    void resize(double width, double height) override;

    /// The room that the closed panel's handle takes at the edge of the screen, over what lies under it: none without
    /// a guild.
    double handleRoom() const;

    std::shared_ptr<VChat> content;
    std::shared_ptr<VNotification> notification;
    /// Dispatched when the panel comes or goes with the guild, and with it the handle's room.
    Signal<> signalShown;

protected:
    void updateButton() override;
    void onMove() override;
    void onUp() override;

private:
    void showContent(bool visible);

    std::shared_ptr<DisplayObject> border_;
};

} // namespace fc::game
