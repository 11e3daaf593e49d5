#pragma once

#include "server/core/Request.h"
#include "server/model/Squad.h"

#include <set>

namespace fc::game {
struct Player;
struct TeamSheet;
}

// What leagues and cups share: fixtures, tables, reported scores and replays.
namespace fc::server {

struct Report {
    Id matchId;
    int scoreDom;
    int scoreExt;
    /// The reporter's own side as his device played the fixture; none from an older client.
    std::shared_ptr<const game::TeamSheet> sheet = nullptr;
};

struct Fixture {
    enum Type { league = 1, cup = 2 };

    Id id = 0;
    /// The matchday; in a knockout stage, the number of its fixtures.
    int step = 0;
    /// 0 for one that is played live, or after one that is.
    double startTime = 0;
    Id dom = 0;
    Id ext = 0;
    int seed = 0;
    /// In seconds; 0 for the usual.
    int duration = 0;
    std::optional<int> scoreDom;
    std::optional<int> scoreExt;

    static Fixture draw(World& world, Id dom, Id ext, int step, double startTime);

    void record(const Report& report);
    bool played() const { return scoreDom.has_value(); }
    bool involves(Id teamId) const { return dom == teamId || ext == teamId; }
    Id winner() const { return scoreDom > scoreExt ? dom : ext; }

    Value publicJSON(Type type) const;
    static const JsonTable<Fixture>& jsonTable();
};

/// Teams that all play each other once.
struct Table {
    struct Row {
        Id teamId;
        Value json;
    };

    std::vector<Id> teamIds;
    std::vector<Fixture> fixtures;

    /// Draws the fixtures. The first team begins at home. Without a start they have no times.
    void schedule(World& world, double startTime = 0, double interval = 0);
    bool finished() const { return std::ranges::all_of(fixtures, &Fixture::played); }
    /// Best first, in the order that the client gives them too.
    std::vector<Row> standings() const;
    /// From 1.
    int rankOf(Id teamId) const;

    /// `teams` and `matchs`. `describe` gives a row's team.
    Value publicJSON(Fixture::Type type, const std::function<Value(Id teamId)>& describe) const;
    static const JsonTable<Table>& jsonTable();
};

/// The request's `matchs`, with the `sides` that they name.
std::vector<Report> reportsOf(const Request& request);

/// The teams that a member's teams still have to meet in a league or a cup, in fixtures without a score.
using Opponents = std::set<Id>;
/// Adds the other side of the fixture when it involves the team and has no score yet.
void addOpponent(Opponents& opponents, const Fixture& fixture, Id teamId);

/// A team as the viewer may see it. The viewer's own is only named, so that a reply never undoes what is still on its
/// way here. Another member's is remembered as it was sent to the viewer's device when it is one of the viewer's
/// `opponents`, since that device will simulate the fixture with it, whichever reply brought it there. Any other
/// is not, so that what is kept follows the fixtures to play, not the teams that a member has looked at.
Value describeTeam(World& world, const Member& viewer, Id teamId, const Opponents& opponents);

/// Enters the score of a timed fixture, and keeps both teams as the reporter had them, for replays: his own as the
/// report's side has it, when it fits the squad.
void recordTimedResult(World& world, const Member& reporter, Fixture& fixture, Fixture::Type type,
                       const Report& report);
/// A timed fixture that has started, whose score may be on its way from a device that played it.
inline bool isDue(const World& world, const Fixture& fixture)
{
    return !fixture.played() && fixture.startTime > 0 && fixture.startTime <= world.now + grace;
}
/// Keeps the server's record of a player who leaves the team, for the replays of the fixtures `due`: those of the team
/// that have started and have no score yet, which a device of the member may have played with him. They are forgotten
/// with the score, or with the competition.
void keepLeaver(World& world, Id teamId, const std::vector<Id>& due, const game::Player& player);
/// The score that the client's engine gives for the fixture between these teams, as describeTeam() gives them.
Report simulate(const Fixture& fixture, const Value& dom, const Value& ext, bool noDraw = false);
/// Plays and records a timed fixture whose score the member's game has worked out but not yet reported.
void playTimed(World& world, const Member& member, Fixture& fixture, Fixture::Type type, bool noDraw = false);
/// The fixture with `domCache` and `extCache`. Refuses when there is none.
Value replayOf(World& world, Id matchId);
void forgetReplays(World& world, const std::vector<Fixture>& fixtures);

} // namespace fc::server
