#pragma once

#include "game/view/ranking/VRankingList.h"
#include "game/view/utils/VDialog.h"

namespace fc::game {

/// A ranking of clubs over the current screen.
class VRankingDialog : public VDialog {
public:
    void init() override;
    void setup(const VRankingList::Setup& setup) { list_->setup(setup); }

private:
    std::shared_ptr<VRankingList> list_;
};

} // namespace fc::game
