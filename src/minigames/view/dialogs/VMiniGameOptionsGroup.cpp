/*
 * Stacks rows of controls below an optional title and hands each change of width down to them. The
 * rows live in a container of their own, so a title moves them as one block. Single buttons and
 * shared rows both end up in addRow, which also refreshes the dialog's list once the group belongs
 * to a dialog.
 */
#include "minigames/view/dialogs/VMiniGameOptionsGroup.h"

#include "minigames/view/dialogs/VMiniGameOptionsDialog.h"
#include "ui/Spacing.h"
#include "ui/controls/Button.h"
#include "ui/layouts/LayoutHorizontal.h"
#include "ui/layouts/LayoutVertical.h"
#include "ui/lists/FiniteList.h"
#include "ui/text/Text.h"

namespace fc::minigames {

namespace {

class SharedRow : public ui::Container {
public:
    SharedRow() { setLayout<ui::LayoutHorizontal>(VMiniGameOptionsGroup::gap); }

    void setW(double w) override
    {
        Container::setW(w);
        // Whole units only: a width of 505 with three controls and two gaps of 10 leaves 485, so
        // each control gets 161.
        for (const auto& control : children())
            setWidth(*control, toInt32(ui::Spacing::getEqualSize(w, layout->gap, numChildren())));
        layout->update();
    }
};

} // namespace

VMiniGameOptionsGroup::VMiniGameOptionsGroup() : content(add<ui::Container>())
{
    content->setLayout<ui::LayoutVertical>(gap);
}

void VMiniGameOptionsGroup::addTitle(std::shared_ptr<ui::Text> text)
{
    title = addChild(std::move(text));
    title->setWidth(w());
    // Without a title this never runs, and the rows stay at the top.
    content->setY(ui::Spacing::below(*title));
}

void VMiniGameOptionsGroup::addRow(std::shared_ptr<ui::Container> row)
{
    row->setW(w());
    content->addChild(std::move(row));
    content->layout->update();
    if (dialog)
        dialog->list->update();
}

void VMiniGameOptionsGroup::addOption(std::shared_ptr<ui::Button> button, ui::Action action)
{
    if (action)
        button->click = std::move(action);
    addRow(std::move(button));
}

void VMiniGameOptionsGroup::addOptions(const std::vector<std::shared_ptr<ui::Button>>& controls)
{
    // The controls go in before addRow sets the width, because the row divides it among the
    // children it has at that moment.
    const auto row = std::make_shared<SharedRow>();
    for (const auto& control : controls)
        row->addChild(control);
    addRow(row);
}

void VMiniGameOptionsGroup::setW(double w)
{
    Container::setW(w);
    if (title)
        title->setWidth(w);
    for (const auto& row : content->children())
        setWidth(*row, w);
}

} // namespace fc::minigames
