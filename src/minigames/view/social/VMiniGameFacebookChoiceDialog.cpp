/*
 * Puts a select-all toggle and a submit button of equal width on one line, and passes their events
 * to the subclass through selectAll() and onSubmit(). The toggle has to be added before the first
 * resize(), which uses it without a check.
 */
#include "minigames/view/social/VMiniGameFacebookChoiceDialog.h"

#include "ui/controls/ButtonToggle.h"

namespace fc::minigames {
namespace {

constexpr double buttonWidth = 200;

} // namespace

VMiniGameFacebookChoiceDialog::VMiniGameFacebookChoiceDialog()
{
    classNames.push_back("facebook");
}

void VMiniGameFacebookChoiceDialog::addSubmit(std::shared_ptr<ui::Button> button)
{
    submit = std::move(button);
    submit->name = "submit";
    submit->setW(buttonWidth);
    submit->click = {this, [this] { onSubmit(); }};
    buttons->layout->horizontalAlign = ui::HAlign::right;
    addButton(submit);
}

void VMiniGameFacebookChoiceDialog::addToggle(std::shared_ptr<ui::ButtonToggle> button)
{
    toggle = addChild(std::move(button));
    toggle->name = "selectAll";
    toggle->setW(buttonWidth);
    toggle->signalToggled.add(this, [this] { selectAll(toggle->selected()); });
}

void VMiniGameFacebookChoiceDialog::resize(double width, double height)
{
    VMiniGameDialog::resize(width, height);
    // The toggle is a child of the dialog, not of the button row, so it copies the row's y after
    // the base has done its layout.
    toggle->setPosition(innerL(), buttons->y());
}

} // namespace fc::minigames
