#pragma once

#include "game/view/match/VNextMatch.h"
#include "game/view/utils/VPage.h"

namespace fc::game {

/// The page of a fixture that cannot be watched: both clubs, and the score or the time to go.
class VMatch : public VPage {
public:
    struct Setup {
        std::shared_ptr<Team> team;
        std::shared_ptr<Match> match;
        VTeamName::ClickFn teamFn;
    };

    explicit VMatch(CMain& cmain);

    void setup(const Setup& setup);
    void update() override { card_->update(); }
    void resize(double width, double height) override;

private:
    std::shared_ptr<VNextMatch> card_;
};

} // namespace fc::game
