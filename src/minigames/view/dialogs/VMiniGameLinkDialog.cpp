/*
 * Turns a message dialog into a choice between two accounts, with one button for the remote
 * account and one for the local one. Both buttons must be added before setup, which writes their
 * labels and clicks unchecked.
 */
#include "minigames/view/dialogs/VMiniGameLinkDialog.h"

#include "foundation/localization/Lang.h"
#include "minigames/MiniGame.h"
#include "ui/Spacing.h"
#include "ui/controls/Button.h"
#include "ui/text/Text.h"

namespace fc::minigames {

void VMiniGameLinkDialog::addLoad(std::shared_ptr<ui::Button> button)
{
    load = std::move(button);
    load->name = "load";
    addButton(load);
}

void VMiniGameLinkDialog::addOverwrite(std::shared_ptr<ui::Button> button)
{
    overwrite = std::move(button);
    overwrite->name = "overwrite";
    addButton(overwrite);
}

void VMiniGameLinkDialog::setup(const Setup& setup)
{
    const Lang& lang = *game->lang;
    message->setText(
        lang.t("lib.login.linkConfirm", Record{{"service", lang.t("lib.login.services." + setup.service)}}));
    load->setTextLabel(setup.displayFn(setup.remote));
    load->click = setup.loadFn;
    overwrite->setTextLabel(setup.displayFn(setup.local));
    overwrite->click = setup.overwriteFn;
}

void VMiniGameLinkDialog::resize(double width, double height)
{
    VMiniGameDialogMessage::resize(width, height);
    // The share depends on how many buttons the row holds, so it is worked out afresh on each
    // resize.
    const double share = ui::Spacing::getEqualSize(buttons->w(), settings.layoutGap, buttons->numChildren());
    for (const auto& button : buttons->children())
        setWidth(*button, share);
    // The layout runs last because the buttons' positions depend on the widths just set.
    buttons->layout->update();
}

} // namespace fc::minigames
