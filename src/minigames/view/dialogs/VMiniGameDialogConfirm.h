#pragma once

#include "minigames/view/dialogs/VMiniGameDialogAlert.h"

namespace fc::ui {
class IconLabel;
}

namespace fc::minigames {

/// A question. Rejecting closes it; accepting only calls `confirmFn`, whose owner then hides it.
class VMiniGameDialogConfirm : public VMiniGameDialogAlert {
public:
    struct Setup {
        Callback<> confirmFn;
    };

    void setup(const Setup& setup);
    void addAccept(std::shared_ptr<ui::Button> button) override;
    void addReject(std::shared_ptr<ui::Button> button);
    /// As a tag on the accept button.
    void addPrice(std::shared_ptr<ui::IconLabel> label);

    double innerT() const override { return settings.paddingT; }

    std::shared_ptr<ui::Button> reject;
    std::shared_ptr<ui::IconLabel> price;

private:
    Callback<> confirmFn_;
};

} // namespace fc::minigames
