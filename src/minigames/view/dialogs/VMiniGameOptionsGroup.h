#pragma once

#include "ui/Action.h"
#include "ui/containers/Container.h"

namespace fc::ui {
class Button;
class Text;
} // namespace fc::ui

namespace fc::minigames {

class VMiniGameOptionsDialog;

/// A block of the options dialog: rows of controls under an optional title.
class VMiniGameOptionsGroup : public ui::Container {
public:
    /// Between rows, and between the controls of a row.
    static constexpr int gap = 10;

    VMiniGameOptionsGroup();

    void addTitle(std::shared_ptr<ui::Text> text);
    void addRow(std::shared_ptr<ui::Container> row);
    void addOption(std::shared_ptr<ui::Button> button, ui::Action action = {});
    /// One row, which the controls share equally.
    void addOptions(const std::vector<std::shared_ptr<ui::Button>>& controls);

    void setW(double w) override;

    VMiniGameOptionsDialog* dialog = nullptr;
    std::shared_ptr<ui::Text> title;
    const std::shared_ptr<ui::Container> content;
};

} // namespace fc::minigames
