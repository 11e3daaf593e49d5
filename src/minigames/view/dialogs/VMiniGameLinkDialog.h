#pragma once

#include "minigames/member/AccountSummary.h"
#include "minigames/view/dialogs/VMiniGameDialogMessage.h"
#include "ui/Action.h"

namespace fc::minigames {

/// Asks which club to keep when an outside account already belongs to another member.
class VMiniGameLinkDialog : public VMiniGameDialogMessage {
public:
    struct Setup {
        std::string service;
        /// The member that holds the outside account, and the one on this device.
        AccountSummary remote;
        AccountSummary local;
        /// Gives an account's button its label.
        Callback<std::string(const AccountSummary&)> displayFn;
        ui::Action loadFn;
        ui::Action overwriteFn;
    };

    VMiniGameLinkDialog() { classNames.push_back("small"); }

    void addLoad(std::shared_ptr<ui::Button> button);
    void addOverwrite(std::shared_ptr<ui::Button> button);
    void setup(const Setup& setup);
    void resize(double width, double height) override;

    std::shared_ptr<ui::Button> load;
    std::shared_ptr<ui::Button> overwrite;
};

} // namespace fc::minigames
