#pragma once

#include "game/view/utils/VContainer.h"

namespace fc::ui {
class Button;
}

namespace fc::game {

/// A centred row of buttons, of which one is lit.
class VTabs : public VContainer {
public:
    /// The buttons are labelled with the texts of the keys, and named after them.
    VTabs(CMain& cmain, std::initializer_list<const char*> keys, double buttonWidth);

    void select(int index);
    void setW(double w) override;

    Callback<void(int index)> clickFn;

private:
    std::vector<std::shared_ptr<ui::Button>> buttons_;
};

} // namespace fc::game
