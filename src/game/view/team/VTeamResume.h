#pragma once

#include "game/view/utils/VContainer.h"

namespace fc::ui {
class Text;
}

namespace fc::game {

class Team;

/// A banner with the mean attack and defence of a team's starters.
class VTeamResume : public VContainer {
public:
    struct Setup {
        /// Null shows question marks.
        std::shared_ptr<Team> team;
    };

    explicit VTeamResume(CMain& cmain);

    void setup(const Setup& setup);

private:
    std::shared_ptr<ui::Text> attack_;
    std::shared_ptr<ui::Text> defense_;
};

} // namespace fc::game
