/*
 * Lists values in a modal dialog and turns the player's tap into a settled promise. addList must
 * run before listen, which uses the list unchecked, whereas resize copes without one.
 */
#include "minigames/view/dialogs/VMiniGameDialogSelect.h"

#include "foundation/utils/ArrayUtils.h"
#include "ui/controls/Select.h"
#include "ui/lists/InfiniteList.h"

namespace fc::minigames {

VMiniGameDialogSelect::VMiniGameDialogSelect()
{
    isModal = true;
    classNames.push_back("select");
}

void VMiniGameDialogSelect::addList(std::shared_ptr<ui::InfiniteList<Value>> newList)
{
    list = addChild(std::move(newList));
}

Promise<Value> VMiniGameDialogSelect::listen(const ui::Select& select)
{
    const Deferred<Value> choice;
    signalHide.addOnce(this, [choice] { choice.promise().cancel(Err::CANCELLED); });
    // The allowed values are copied at the time of the call, and a tap on anything else leaves the
    // promise pending.
    list->signalClick.add(this, [this, choice, values = select.values()] {
        if (const auto item = list->selectedItem(); item && ArrayUtils::contains(values, *item))
            choice.resolve(*item);
    });
    return choice.promise();
}

void VMiniGameDialogSelect::resize(double width, double height)
{
    VMiniGameDialog::resize(width, height);
    if (list)
        fillInnerBox(*list);
}

} // namespace fc::minigames
