/*
 * Turns the alert into a question by giving accept another action and adding a reject button and a
 * price tag.
 */
#include "minigames/view/dialogs/VMiniGameDialogConfirm.h"

#include "foundation/utils/Patch.h"
#include "ui/controls/Button.h"

namespace fc::minigames {

void VMiniGameDialogConfirm::setup(const Setup& setup)
{
    patch(confirmFn_, setup.confirmFn);
}

void VMiniGameDialogConfirm::addAccept(std::shared_ptr<ui::Button> button)
{
    VMiniGameDialogAlert::addAccept(std::move(button));
    // Replaces the closing click that the base has just set.
    accept->click = {this, [this] { confirmFn_(); }};
}

void VMiniGameDialogConfirm::addReject(std::shared_ptr<ui::Button> button)
{
    reject = std::move(button);
    reject->name = "reject";
    reject->click = {this, [this] { closeByUser(); }};
    addButton(reject);
}

void VMiniGameDialogConfirm::addPrice(std::shared_ptr<ui::IconLabel> label)
{
    price = std::move(label);
    // The accept button must have been added before the price.
    accept->alignRight = true;
    accept->addTag(price);
}

} // namespace fc::minigames
