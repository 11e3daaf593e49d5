/*
 * Runs one dialog for two cases, told apart in setup() by whether there is a function to confirm
 * with. init() builds the parts and has to run before setup(), which fills them and lays the
 * dialog out again. Accepting calls that function and then hides the dialog.
 */
#include "game/view/shop/VVideoConfirm.h"

#include "game/controller/GXLang.h"
#include "game/view/common/VReward.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/Button.h"
#include "ui/text/Text.h"

namespace fc::game {

void VVideoConfirm::init()
{
    VDialog::init();
    name = "gift";
    showTitle(lang().t("payments.videos.title"));
    label_ = addChild(theme().createText());
    label_->setAutoSizeV(true);
    vreward_ = add<VReward>(cmain());
    vreward_->layout->gap = spacing.gap;
    vreward_->layout->horizontalAlign = ui::HAlign::center;

    okButton_ = theme().createButtonMain(lang().t("lib.general.ok"));
    okButton_->name = "accept";
    okButton_->resize(400, 80);
    okButton_->click = {this, [this] {
                            // Keeps a second tap from confirming again. setup() enables the button
                            // for the next use.
                            okButton_->setEnabled(false);
                            confirmFn_();
                            hide();
                        }};
    addButton(okButton_);
}

void VVideoConfirm::setup(const Setup& setup)
{
    confirmFn_ = setup.confirmFn;
    label_->setText(lang().t(confirmFn_ ? "payments.videos.confirm" : "payments.videos.receive"));
    okButton_->setEnabled(true);
    vreward_->setup({.reward = setup.reward});
    // The label's height follows its text, so the reward below it has to be placed again.
    resize(w(), h());
}

void VVideoConfirm::resize(double width, double height)
{
    VDialog::resize(width, height);
    label_->setPosition(innerL(), innerT());
    label_->setWidth(innerW());
    vreward_->setPosition(innerL(), ui::Spacing::below(*label_, spacing.gap));
    vreward_->resize(innerW(), innerB() - vreward_->y());
}

} // namespace fc::game
