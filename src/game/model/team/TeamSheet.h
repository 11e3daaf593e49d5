#pragma once

#include "foundation/meta/JsonFwd.h"
#include "game/model/team/Strategy.h"

#include <memory>
#include <string>
#include <vector>

namespace fc::game {

class Team;
struct Player;

/// What of a squad decides a match: where each player plays, his ratings, and the tactics. The device reports it with
/// the score of a fixture that it played off the screen, since the member's other device may change the squad before
/// the score arrives, and the replay must play with the squad that the fixture was played with.
struct TeamSheet {
    struct Line {
        std::string playerId;
        /// On the device: the player himself, whose id the server may give only after the kick-off. The written id is
        /// his at the time of writing.
        std::shared_ptr<const Player> player;
        int position = 0;
        int attack = 0;
        int defense = 0;

        static const JsonTable<Line>& jsonTable();
    };

    std::vector<Line> players;
    Strategy strategy;

    /// The squad as it plays now.
    static TeamSheet of(const Team& team);
    static const JsonTable<TeamSheet>& jsonTable();
};

} // namespace fc::game
