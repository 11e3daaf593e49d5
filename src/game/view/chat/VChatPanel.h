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

    std::shared_ptr<VChat> content;
    std::shared_ptr<VNotification> notification;

protected:
    void updateButton() override;
    void onMove() override;
    void onUp() override;

private:
    void showContent(bool visible);

    std::shared_ptr<DisplayObject> border_;
};

} // namespace fc::game
