/*
 * Lets the user search a set of friends and choose among them, then hands the chosen ones to a
 * callback. `items_` holds everybody, while the list holds just the friends who match the search.
 * showSelection() carries the `selected` flags into the list, and onSelectionChanged() carries the
 * list's selection back into the flags and refreshes the submit button. The toggle, submit button,
 * search field and list must all be added before setup() and resize().
 */
#include "minigames/view/social/VMiniGameFacebookFriendsDialog.h"

#include "minigames/MiniGame.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Utf8.h"
#include "ui/controls/ButtonToggle.h"
#include "ui/lists/InfiniteTiledList.h"
#include "ui/text/Input.h"

namespace fc::minigames {

VMiniGameFacebookFriendsDialog::VMiniGameFacebookFriendsDialog()
{
    classNames.push_back("facebook.friends");
}

void VMiniGameFacebookFriendsDialog::addSearch(std::shared_ptr<ui::Input> newInput)
{
    constexpr double typingPause = 200;
    input = addChild(std::move(newInput));
    input->name = "search";
    // Each change stores a new delay in place of the former one, so the filter waits for a pause
    // in the typing.
    input->signalChange.add(this,
                            [this] { filterDelay_ = Loop::current().after(this, typingPause, [this] { filter(); }); });
}

void VMiniGameFacebookFriendsDialog::addList(std::shared_ptr<ui::InfiniteTiledList<FriendPtr>> newList)
{
    list = addChild(std::move(newList));
    list->multipleSelection = true;
    list->signalChange.add(this, [this] { onSelectionChanged(); });
}

void VMiniGameFacebookFriendsDialog::setup(const Setup& setup)
{
    items_ = setup.items;
    selectFn_ = setup.selectFn;
    list->setItems(items_);
    selectAll(true);
}

void VMiniGameFacebookFriendsDialog::selectAll(bool selected)
{
    toggle->setSelected(selected);
    // Runs over `items_`, so it also reaches the friends whom the search hides.
    for (const FriendPtr& one : items_)
        one->selected = selected;
    showSelection();
}

VMiniGameFacebookFriendsDialog::Friends VMiniGameFacebookFriendsDialog::chosen() const
{
    Friends friends = items_;
    std::erase_if(friends, [](const FriendPtr& one) { return !one->selected; });
    return friends;
}

void VMiniGameFacebookFriendsDialog::filter()
{
    const std::string wanted = Utf8::toLower(input->text());
    Friends matching = items_;
    // Both sides are in lower case, so "Ann" finds "Joanna". An empty search is found at position
    // 0 of any name and keeps everybody.
    std::erase_if(matching, [&](const FriendPtr& one) { return Utf8::toLower(one->name).find(wanted) == wanted.npos; });
    list->setItems(std::move(matching));
    // Indices count within the filtered list, so they have to be rebuilt: if A and C of A, B, C
    // are chosen and the search leaves B and C, the selected index is now 1.
    showSelection();
}

void VMiniGameFacebookFriendsDialog::showSelection()
{
    std::vector<int> indices;
    for (int i = 0; i < list->numItems(); ++i)
        if (list->items()[i]->selected)
            indices.push_back(i);
    list->setSelectedIndices(std::move(indices));
}

void VMiniGameFacebookFriendsDialog::onSelectionChanged()
{
    // Touches the listed friends alone; the hidden ones keep their flags.
    for (int i = 0; i < list->numItems(); ++i)
        list->items()[i]->selected = list->isIndexSelected(i);
    // Counts hidden friends too. With 7 of 10 chosen the label ends in " (7)", and with all 10 it
    // has no number.
    const std::size_t count = chosen().size();
    submit->setTextLabel(game->lang->t("lib.fb.requests.send") +
                         (count < items_.size() ? " (" + std::to_string(count) + ')' : ""));
    submit->setEnabled(count > 0);
}

void VMiniGameFacebookFriendsDialog::resize(double width, double height)
{
    VMiniGameFacebookChoiceDialog::resize(width, height);
    input->setPosition(innerL(), innerT());
    input->setW(innerW());
    list->setPosition(innerL(), input->y() + input->h() + settings.paddingT);
    // The height is what remains below the search field, so the list's y must be set first.
    list->resize(innerW(), innerB() - list->y());
}

} // namespace fc::minigames
