#pragma once

#include "game/model/team/Player.h"
#include "game/model/team/Team.h"
#include "server/core/World.h"

namespace fc::server {

/// A team: a member's first or junior one, or a bot.
struct Squad {
    static constexpr const char* kind = "squad";
    /// The index group of the teams in the general ranking, ordered by score.
    static constexpr int rankedGroup = 1;
    static constexpr int maxAttempts = 3;
    static constexpr double attemptPeriod = 5 * 60000;

    Id id = 0;
    /// 0 for a bot.
    Id memberId = 0;
    bool ranked = false;
    /// The name, the level, the players and the tactics. Never null.
    std::shared_ptr<game::Team> team = std::make_shared<game::Team>();

    Id seasonId = 0;
    Id cupId = 0;
    /// The tries at a live match, and when the next comes back.
    int attempts = maxAttempts;
    double nextAttemptTime = 0;
    /// The live fixture that was started and has no outcome yet.
    Id playingId = 0;
    /// Which start of it: a loss that names another belongs to an attempt that is over.
    Id playingAttempt = 0;
    double recruitTime = 0;
    /// The last starter who was hurt, and the substitute who took his place then.
    Id injuredId = 0;
    Id substituteId = 0;

    /// Refuses the request when the team has no such player.
    std::shared_ptr<game::Player> player(Id playerId) const;
    /// Puts him behind all others.
    void sign(std::shared_ptr<game::Player> player);
    /// The starters' attack and defence together.
    int score() const;
    struct Attempts {
        int left = 0;
        double nextTime = 0;
    };
    /// The attempts as they stand at `now`, counting those that have come back. A read need not store them: a later
    /// refill comes to the same.
    Attempts attemptsAt(double now) const;
    void refillAttempts(double now);

    Index index() const { return ranked ? Index{rankedGroup, static_cast<double>(score())} : Index{}; }
    /// All that a match needs, and all that other members may see.
    Value publicJSON() const;
    static const JsonTable<Squad>& jsonTable();
};

Value playerJSON(const game::Player& player);

} // namespace fc::server
