#pragma once

#include "minigames/social/FacebookRequest.h"
#include "minigames/view/social/VMiniGameFacebookChoiceDialog.h"

namespace fc::ui {
template <class Item>
class InfiniteList;
}

namespace fc::minigames {

/// The friends' asks and gifts. One that cannot be accepted is never handed on.
class VMiniGameFacebookRequestsDialog : public VMiniGameFacebookChoiceDialog {
public:
    struct Setup {
        FacebookRequests requests;
        Callback<void(const FacebookRequests&)> selectFn;
    };

    VMiniGameFacebookRequestsDialog();

    void addList(std::shared_ptr<ui::InfiniteList<FacebookRequest>> newList);
    /// Starts with all of them chosen.
    void setup(const Setup& setup);
    void resize(double width, double height) override;

    std::shared_ptr<ui::InfiniteList<FacebookRequest>> list;

private:
    void selectAll(bool selected) override;
    void onSubmit() override;

    Callback<void(const FacebookRequests&)> selectFn_;
};

} // namespace fc::minigames
