#pragma once

#include "game/view/menu/VMenuTile.h"

namespace fc::game {

class Match;
class Team;
class VLeagueEmblem;

/// The tile of a team's league: its emblem, the team's place, the day and the time to the next match.
class VLeagueTile : public VMenuTile {
public:
    struct Setup {
        std::shared_ptr<Team> team;
        std::shared_ptr<Match> match;
    };

    explicit VLeagueTile(CMain& cmain, const std::string& color = "blue", const std::string& kind = "league",
                         std::string_view titleKey = "leagues.title");

    void setup(const Setup& setup);

private:
    void layOutContent() override;

    std::shared_ptr<VLeagueEmblem> emblem_;
    std::shared_ptr<ui::Text> rank_;
    std::shared_ptr<ui::Text> day_;
};

/// The juniors play when the player likes, so their tile counts the matches that they may play.
class VJuniorTile : public VLeagueTile {
public:
    explicit VJuniorTile(CMain& cmain) : VLeagueTile(cmain, "yellow", "junior", "leagues.junior") {}

    void setup(const std::shared_ptr<Team>& team);
};

} // namespace fc::game
