#pragma once

#include "game/view/shell/VLateralMenu.h"
#include "game/viewcontroller/VController.h"
#include "multiplatform/payment/PaymentItem.h"

namespace fc::game {

class VHome;
class VMenu;

/// Opens the home, menu and bank pages, and leads from every menu to the pages of the other view-controllers.
class VCMenu : public VController {
public:
    using VController::VController;

    /// The board of tiles.
    void show();
    void showHome();
    /// Sets the home and the menu up again where they were opened before, so that they offer the first team's next
    /// match of now.
    void refreshNextMatch();
    Promise<> showBank();
    /// Where each entry of a menu leads.
    Promise<> open(VLateralMenu::Entry entry);

private:
    void setUpHome(VHome& home);
    void setUpMenu(VMenu& menu);
    void openBank(const multiplatform::PaymentItems& items);
    void showFirstTeamInHeader();
};

} // namespace fc::game
