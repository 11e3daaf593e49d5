/*
 * Assembles the options dialog from parts that are handed in, with buttons and groups as items of
 * one list. addList must come before addOption and addGroup, which use the list unchecked, but
 * resize accepts a missing list or footer.
 */
#include "minigames/view/dialogs/VMiniGameOptionsDialog.h"

#include "minigames/MiniGame.h"
#include "minigames/view/dialogs/VMiniGameOptionsGroup.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "platform/runtime/Window.h"
#include "platform/scene/Stage.h"
#include "ui/controls/Button.h"
#include "ui/lists/FiniteList.h"
#include "ui/text/Text.h"

namespace fc::minigames {

VMiniGameOptionsDialog::VMiniGameOptionsDialog()
{
    name = "options";
    classNames.push_back("options");
    footerTaps_.click = {this, [this] { copyToClipboard(); }};
}

void VMiniGameOptionsDialog::addList(std::shared_ptr<ui::FiniteList> newList)
{
    list = addChild(std::move(newList));
}

void VMiniGameOptionsDialog::addOption(std::shared_ptr<ui::Button> button, ui::Action action)
{
    // An empty action leaves the button with the click it already has.
    if (action)
        button->click = std::move(action);
    list->addItem(std::move(button));
}

void VMiniGameOptionsDialog::addGroup(const std::shared_ptr<VMiniGameOptionsGroup>& group)
{
    // The back pointer lets the group refresh this list when it gains rows later. It does not own
    // the dialog.
    list->addItem(group)->dialog = this;
}

void VMiniGameOptionsDialog::addFooter(std::shared_ptr<ui::Text> text)
{
    footer = addChild(std::move(text));
    footer->name = "footer";
    footer->setTouchable(true);
    footerTaps_.listen(footer.get());
}

void VMiniGameOptionsDialog::copyToClipboard()
{
    game->stage.window().setClipboard(clipboard);
    game->external.device()->showBanner('"' + (clipboard.empty() ? "nothing" : clipboard) + "\" copied to clipboard");
}

void VMiniGameOptionsDialog::resize(double width, double height)
{
    VMiniGameDialog::resize(width, height);
    if (list)
        fillInnerBox(*list);
    if (footer) {
        // The width goes first, since the centring below reads it back.
        footer->setWidth(innerW());
        footer->setPosition(half(width - footer->width()), innerB());
    }
}

} // namespace fc::minigames
