#pragma once

#include "minigames/view/social/VMiniGameFacebookChoiceDialog.h"
#include "minigames/view/social/VMiniGameFacebookPicture.h"

namespace fc::ui {
template <class Item>
class InfiniteTiledList;
class Input;
} // namespace fc::ui

namespace fc::minigames {

/// The friends picker. The choice lives in each friend's `selected`, so it lasts while the search hides them.
class VMiniGameFacebookFriendsDialog : public VMiniGameFacebookChoiceDialog {
public:
    using Friends = std::vector<FriendPtr>;

    struct Setup {
        Friends items;
        Callback<void(const Friends&)> selectFn;
    };

    VMiniGameFacebookFriendsDialog();

    void addSearch(std::shared_ptr<ui::Input> newInput);
    void addList(std::shared_ptr<ui::InfiniteTiledList<FriendPtr>> newList);
    /// Starts with everybody chosen.
    void setup(const Setup& setup);
    void resize(double width, double height) override;

    std::shared_ptr<ui::Input> input;
    std::shared_ptr<ui::InfiniteTiledList<FriendPtr>> list;

private:
    void selectAll(bool selected) override;
    void onSubmit() override { selectFn_(chosen()); }
    Friends chosen() const;
    void filter();
    void showSelection();
    void onSelectionChanged();

    Friends items_;
    Callback<void(const Friends&)> selectFn_;
    Subscription filterDelay_;
};

} // namespace fc::minigames
