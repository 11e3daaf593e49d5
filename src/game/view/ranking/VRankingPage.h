#pragma once

#include "game/view/ranking/VRankingList.h"
#include "game/view/utils/VPage.h"

namespace fc::game {

/// The general ranking of the clubs.
class VRankingPage : public VPage {
public:
    explicit VRankingPage(CMain& cmain);

    void setup(const VRankingList::Setup& setup) { list_->setup(setup); }

private:
    std::shared_ptr<VRankingList> list_;
};

} // namespace fc::game
