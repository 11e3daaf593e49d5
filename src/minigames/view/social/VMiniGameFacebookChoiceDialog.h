#pragma once

#include "minigames/view/dialogs/VMiniGameDialog.h"

namespace fc::ui {
class ButtonToggle;
}

namespace fc::minigames {

/// What the friends picker and the requests dialog share: a select-all toggle and a submit button under their list.
class VMiniGameFacebookChoiceDialog : public VMiniGameDialog {
public:
    VMiniGameFacebookChoiceDialog();

    void addSubmit(std::shared_ptr<ui::Button> button);
    void addToggle(std::shared_ptr<ui::ButtonToggle> button);
    void resize(double width, double height) override;

    std::shared_ptr<ui::Button> submit;
    std::shared_ptr<ui::ButtonToggle> toggle;

protected:
    virtual void selectAll(bool selected) = 0;
    virtual void onSubmit() = 0;
};

} // namespace fc::minigames
