#pragma once

#include "minigames/view/dialogs/VMiniGameDialog.h"
#include "ui/Action.h"
#include "ui/listeners/TouchListener.h"

namespace fc::ui {
class FiniteList;
}

namespace fc::minigames {

class VMiniGameOptionsGroup;

/// The player's settings: a scrolling list of groups, over a footer that copies the member's id when it is tapped.
class VMiniGameOptionsDialog : public VMiniGameDialog {
public:
    VMiniGameOptionsDialog();

    void addList(std::shared_ptr<ui::FiniteList> newList);
    /// A row of its own, outside any group.
    void addOption(std::shared_ptr<ui::Button> button, ui::Action action = {});
    void addGroup(const std::shared_ptr<VMiniGameOptionsGroup>& group);
    void addFooter(std::shared_ptr<ui::Text> text);

    void resize(double width, double height) override;

    std::shared_ptr<ui::FiniteList> list;
    std::shared_ptr<VMiniGameOptionsGroup> saveGroup;
    std::shared_ptr<VMiniGameOptionsGroup> profileGroup;
    std::shared_ptr<VMiniGameOptionsGroup> settingsGroup;
    std::shared_ptr<VMiniGameOptionsGroup> supportGroup;
    std::shared_ptr<VMiniGameOptionsGroup> legalGroup;
    std::shared_ptr<ui::Text> footer;
    std::string clipboard;

private:
    void copyToClipboard();

    ui::TouchListener footerTaps_;
};

} // namespace fc::minigames
