#pragma once

#include "game/view/utils/VContainer.h"

namespace fc::game {

class Tournament;
class VReward;
class VTeamName;

/// The card after the final: the cup, who has won it, and the prize.
class VTournamentWinnerItem : public VContainer {
public:
    explicit VTournamentWinnerItem(CMain& cmain);

    void setup(const Tournament& tournament);

private:
    std::shared_ptr<VTeamName> winner_;
    std::shared_ptr<VReward> reward_;
};

} // namespace fc::game
