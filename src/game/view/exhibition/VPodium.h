#pragma once

#include "game/view/team/VTeamName.h"

#include <array>

namespace fc::game {

/// The three best clubs of the ladder, each with its income.
class VPodium : public VContainer {
public:
    struct Setup {
        /// The best first.
        std::vector<std::shared_ptr<Team>> teams;
        VTeamName::ClickFn teamFn;
    };

    explicit VPodium(CMain& cmain);

    void setup(const Setup& setup);

private:
    class VPodiumItem;

    std::array<std::shared_ptr<VPodiumItem>, 3> places_;
};

} // namespace fc::game
