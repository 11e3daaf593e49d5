#pragma once

#include "game/view/shell/VHeader.h"
#include "game/view/shell/VLateralMenu.h"
#include "game/view/utils/ViewStack.h"

namespace fc::game {

class VAdvise;
class VChatPanel;

/// The shell that lies over the city for the whole game. VCUI drives it.
class VUI : public VContainer {
public:
    struct Setup {
        std::shared_ptr<City> city;
        std::shared_ptr<Team> team;
        std::optional<bool> home;
        VCurrencies::AddFn addFn;
        Callback<Promise<>(VLateralMenu::Entry)> openFn;
        Callback<> shopFn;
        Callback<> playFn;
        Callback<> homeFn;
        Callback<> backFn;
    };

    explicit VUI(CMain& cmain);

    void setup(const Setup& setup);
    /// Refreshes the header, the menu and the current page.
    void update() override;
    void resize(double width, double height) override;

    std::shared_ptr<ui::Button> shopButton;
    std::shared_ptr<VNotification> shopNotif;
    std::shared_ptr<ui::Button> playButton;
    std::shared_ptr<VAdvise> help;
    std::shared_ptr<ViewStack> views;
    std::shared_ptr<VChatPanel> sideChat;
    std::shared_ptr<VHeader> header;
    std::shared_ptr<VLateralMenu> menu;

private:
    void layOutPages();
    std::shared_ptr<ui::Button> addCornerButton(const std::string& textKey, const std::string& icon);
};

} // namespace fc::game
