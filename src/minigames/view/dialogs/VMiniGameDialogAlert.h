#pragma once

#include "minigames/view/dialogs/VMiniGameDialogMessage.h"

namespace fc::minigames {

/// A message with one button, which closes it.
class VMiniGameDialogAlert : public VMiniGameDialogMessage {
public:
    VMiniGameDialogAlert() { classNames.push_back("small"); }

    virtual void addAccept(std::shared_ptr<ui::Button> button);

    std::shared_ptr<ui::Button> accept;
};

} // namespace fc::minigames
