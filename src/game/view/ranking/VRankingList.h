#pragma once

#include "game/view/team/VTeamName.h"
#include "ui/lists/InfiniteList.h"

namespace fc::game {

/// The best clubs, as the ranking's page and its dialog list them.
class VRankingList : public ui::InfiniteList<std::shared_ptr<Team>> {
public:
    struct Setup {
        /// The best first.
        std::vector<std::shared_ptr<Team>> teams;
        VTeamName::ClickFn teamFn;
    };

    explicit VRankingList(CMain& cmain);

    void setup(const Setup& setup);

private:
    VTeamName::ClickFn teamFn_;
};

} // namespace fc::game
