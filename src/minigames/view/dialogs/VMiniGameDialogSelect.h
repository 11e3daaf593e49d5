#pragma once

#include "minigames/view/dialogs/VMiniGameDialog.h"

namespace fc::ui {
template <class Item>
class InfiniteList;
class Select;
} // namespace fc::ui

namespace fc::minigames {

/// Lists the values of a select.
class VMiniGameDialogSelect : public VMiniGameDialog {
public:
    VMiniGameDialogSelect();

    void addList(std::shared_ptr<ui::InfiniteList<Value>> newList);
    /// Gives the value that the player taps, or rejects with "cancelled" when the dialog leaves the screen first.
    Promise<Value> listen(const ui::Select& select);
    void resize(double width, double height) override;

    std::shared_ptr<ui::InfiniteList<Value>> list;
};

} // namespace fc::minigames
