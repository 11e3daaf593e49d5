#pragma once

#include "minigames/view/dialogs/VMiniGameDialog.h"

namespace fc::minigames {

/// A dialog whose message covers the whole inner box.
class VMiniGameDialogMessage : public VMiniGameDialog {
public:
    void resize(double width, double height) override;
};

/// An announcement from the server or the configuration.
class VMiniGameDialogPopup : public VMiniGameDialogMessage {};

} // namespace fc::minigames
