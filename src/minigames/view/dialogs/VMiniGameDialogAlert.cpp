/*
 * Adds the accept button to the button row and makes its click close the dialog through
 * closeByUser().
 */
#include "minigames/view/dialogs/VMiniGameDialogAlert.h"

#include "ui/controls/Button.h"

namespace fc::minigames {

void VMiniGameDialogAlert::addAccept(std::shared_ptr<ui::Button> button)
{
    accept = std::move(button);
    accept->name = "accept";
    accept->click = {this, [this] { closeByUser(); }};
    addButton(accept);
}

} // namespace fc::minigames
