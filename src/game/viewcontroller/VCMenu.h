#pragma once

#include "game/view/shell/VLateralMenu.h"
#include "game/viewcontroller/VController.h"
#include "multiplatform/payment/PaymentItem.h"

namespace fc::game {

/// Opens the home, menu and bank pages, and leads from every menu to the pages of the other view-controllers.
class VCMenu : public VController {
public:
    using VController::VController;

    /// The board of tiles.
    void show();
    void showHome();
    Promise<> showBank();
    /// Where each entry of a menu leads.
    Promise<> open(VLateralMenu::Entry entry);

private:
    void openBank(const multiplatform::PaymentItems& items);
    void showFirstTeamInHeader();
};

} // namespace fc::game
