#pragma once

#include "foundation/meta/JsonFwd.h"
#include "game/model/match/Ball.h"
#include "game/model/match/MatchEvents.h"
#include "game/model/match/MatchTeam.h"

#include <string>

namespace fc::game {

struct TeamSheet;

/// A fixture between two teams: the record that the server keeps and, after init(), the live state that a
/// CMatchRunner advances. Sides, players and ball point at each other, so a match is neither copied nor moved.
class Match {
public:
    /// The displayed length of regular time, in seconds.
    static constexpr double clockDuration = 5400;

    Match() = default;
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    std::string matchId;
    int type = 0;
    /// The league day, or the number of fixtures in the cup round.
    int step = 0;
    /// Absolute milliseconds; absent for a match played on demand.
    std::optional<double> startTime;
    std::string domTeamId;
    std::string extTeamId;
    /// The result, absent until the match has been played.
    std::optional<double> scoreDom;
    std::optional<double> scoreExt;
    /// With 0 the match is played from a fresh seed, and cannot be replayed.
    double seed = 0;

    /// Simulated seconds, or milliseconds when above 1000. init() makes it seconds, the tables' when it is 0.
    double duration = 0;
    /// The match must have a winner.
    bool noDraw = false;
    /// Exempts the match from the forfeit rule.
    bool tuto = false;
    bool paused = false;
    /// Simulated seconds per real second while the driver runs the match.
    double speed = 1;
    /// The club's own side as the device kicked the fixture off, which goes with its score; none for a fixture that
    /// the club plays live or does not play in.
    std::shared_ptr<const TeamSheet> playedSheet;

    /// Home then away; empty until init().
    std::vector<MatchTeam> teams;
    std::vector<MatchPlayer> players;
    Ball ball;
    std::array<int, 2> scores{};
    /// Simulated seconds since the kick-off.
    double time = 0;
    /// Seconds of the displayed clock per simulated second.
    double timeScale = 1;
    /// The duration has been extended to break a tie.
    bool overtime = false;
    const MatchElement* cameraTarget = &ball;
    std::vector<Event> events;
    /// These two are filled only while they exist.
    std::optional<std::vector<Comment>> comments;
    std::optional<std::vector<SoundEvent>> sounds;

    /// Builds the live state anew: the former sides and players are gone, and so is any extra time. Either team may
    /// be null.
    void init(std::shared_ptr<Team> home, std::shared_ptr<Team> away);
    bool initialized() const { return !teams.empty(); }
    void enterFrame(double elapsed);
    /// Lengthens the match by half.
    void startOvertime();

    MatchTeam& side(bool dom) { return teams[dom ? 0 : 1]; }
    /// The side's team; before init(), the one that the identity map holds under the id. May be null.
    std::shared_ptr<Team> dom(const UniqueReference* ids = nullptr) const;
    std::shared_ptr<Team> ext(const UniqueReference* ids = nullptr) const;
    /// The member's own team has the higher result.
    bool won(const UniqueReference* ids = nullptr) const;
    bool involves(const Team* team) const;

    bool manual() const;
    bool over() const { return initialized() && time >= duration; }
    bool completed() const { return scoreDom.has_value(); }
    /// Both teams field a full side. A match that they do not is forfeited rather than played, on the device and on
    /// the server alike.
    bool playable() const;
    /// The result without playing: 3 for a team that fields a full side, 0 for one that does not or is missing.
    void forfeit();
    /// Makes the live score the result.
    void complete();
    void uncomplete();
    bool timed() const { return isSet(startTime.value_or(0)); }
    bool requiresSimulation() const { return !completed() && timed() && startDelay() < 0; }
    /// Milliseconds, and NaN without a start time.
    double startDelay() const;

    /// Switching a queue on again keeps what it holds.
    void enableSounds(bool on);
    void enableComments(bool on);
    void applyBonus(const Team& team, double bonus);

    std::string toString() const;
    static const JsonTable<Match>& jsonTable();

private:
    void initClock();
    void field(MatchTeam& side);

    double regularDuration_ = 0;
};

} // namespace fc::game
