#pragma once

#include "game/view/utils/VContainer.h"

namespace fc::ui {
class Text;
}

namespace fc::game {

class League;
class Team;

/// A shield with the kind of league and its level.
class VLeagueEmblem : public VContainer {
public:
    /// Either may be null. The league's level counts before the team's.
    struct Setup {
        std::shared_ptr<Team> team;
        std::shared_ptr<League> league;
    };

    explicit VLeagueEmblem(CMain& cmain);

    void setup(const Setup& setup);

private:
    std::shared_ptr<ui::Text> title_;
    std::shared_ptr<ui::Text> level_;
};

} // namespace fc::game
