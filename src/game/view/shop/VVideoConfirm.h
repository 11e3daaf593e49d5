#pragma once

#include "game/model/city/Reward.h"
#include "game/view/utils/VDialog.h"

namespace fc::game {

class VReward;

/// Offers a reward for watching a video, or announces one that was given.
class VVideoConfirm : public VDialog {
public:
    struct Setup {
        Reward reward;
        /// Without it the reward is announced.
        Callback<> confirmFn;
    };

    VVideoConfirm() { classNames.push_back("video"); }

    void init() override;
    void setup(const Setup& setup);
    void resize(double width, double height) override;

private:
    Callback<> confirmFn_;
    std::shared_ptr<ui::Text> label_;
    std::shared_ptr<VReward> vreward_;
    std::shared_ptr<ui::Button> okButton_;
};

} // namespace fc::game
