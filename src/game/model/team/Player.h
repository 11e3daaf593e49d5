#pragma once

#include "foundation/meta/JsonFwd.h"

#include <memory>
#include <optional>
#include <string>

namespace fc::game {

class Team;

/// A footballer.
struct Player {
    enum class Attribute { position, age, trainings, attack, defense, quality, sellPrice };

    /// Set by the team, which must be held by a shared_ptr.
    std::weak_ptr<Team> team;
    std::string playerId;
    std::string name;
    int age = 0;
    /// One of DataTeam::posts.
    std::string post;
    /// The place in the squad, from 0. The lowest ones start.
    int position = 0;
    int height = 0;
    int weight = 0;
    int speed = 0;
    /// When the last injury ends.
    std::optional<double> injuryTime;
    int trainings = 0;
    int attack = 0;
    int defense = 0;
    /// Recruiter points.
    int sellPrice = 0;

    bool own() const;
    bool junior() const;
    bool isStarter() const;
    int displayPosition() const { return position + 1; }
    int quality() const { return (attack + defense) / 2; }
    int get(Attribute attribute) const;
    /// The star rating: 1 at the team's starsMin and 6 at its starsMax. NaN without a team.
    double start() const;
    int trainingCost() const;

    bool injured() const { return injuryRemainingTime() > 0; }
    /// Milliseconds; not above 0 for a fit player.
    double injuryRemainingTime() const;
    /// One for each hour begun.
    int requiredHeals() const;

    std::string toString() const { return "[Player #" + playerId + "]"; }
    static const JsonTable<Player>& jsonTable();
};

} // namespace fc::game
