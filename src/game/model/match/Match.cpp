/*
 * Runs the life of a match: init() builds sides, players and ball, enterFrame() advances them, and
 * complete() or forfeit() writes the result. Live goals are kept in scores, apart from the
 * optional scoreDom and scoreExt, whose presence marks the match as played. The team lookups use
 * the live sides once they exist, and otherwise the ids.
 */
#include "game/model/match/Match.h"

#include "foundation/meta/JsonTable.h"
#include "game/data/Data.h"
#include "game/model/Clock.h"
#include "game/model/team/Team.h"

namespace fc::game {
namespace {

constexpr double overtimeFactor = 1.5;
constexpr double forfeitScore = 3;

template <class T>
void enableQueue(std::optional<std::vector<T>>& queue, bool on)
{
    if (!on)
        queue.reset();
    else if (!queue)
        queue.emplace();
}

bool isOwn(const std::shared_ptr<Team>& team)
{
    return team && team->own();
}

bool fieldsASide(const std::shared_ptr<Team>& team)
{
    return team && team->isComplete();
}

} // namespace

void Match::init(std::shared_ptr<Team> home, std::shared_ptr<Team> away)
{
    initClock();
    scores = {};
    events.clear();

    // Sides and players point at each other, so neither list may move as it grows.
    teams.clear();
    // The reserved room holds both sides, and field() adds at most Formation::slots players for
    // each, so neither list reallocates and the pointers and spans into them stay valid.
    teams.reserve(2);
    players.clear();
    players.reserve(2 * Formation::slots);

    // Read before away is moved from. Just one side gets the flag: home against a foreign team,
    // away when that team is the member's own or missing.
    const bool homeIsBlue = away && !away->own();
    field(teams.emplace_back(*this, std::move(home), true, homeIsBlue));
    field(teams.emplace_back(*this, std::move(away), false, !homeIsBlue));
    for (MatchTeam& side : teams)
        side.init();

    ball = {};
    ball.place(pitch::center);
    // Home was fielded first, so the front of the list is its first player. Without home players
    // the ball starts with no holder.
    ball.player = side(true).players.empty() ? nullptr : &players.front();
    cameraTarget = &ball;
}

void Match::initClock()
{
    // Undoes startOvertime() when a match is started again. Otherwise a match of 120 s, extended
    // to 180, would begin its replay at 180.
    if (overtime)
        duration = regularDuration_;
    if (!isSet(duration))
        duration = Data::current().match.matchDuration;
    // Runs after the default is filled in, so a table value in milliseconds is converted too:
    // 120000 becomes 120, and the scale below 5400 / 120 = 45.
    if (duration > 1000)
        duration /= 1000;
    time = 0;
    overtime = false;
    timeScale = clockDuration / duration;
}

void Match::field(MatchTeam& side)
{
    if (!side.team)
        return;
    const auto& roster = side.team->players;
    const auto starters = static_cast<std::size_t>(Data::current().team.nbPlayers);
    const std::size_t count = std::min({roster.size(), starters, Formation::slots});
    for (std::size_t i = 0; i < count; ++i)
        players.emplace_back(side, roster[i]);
    // The players just added are the tail of the shared list, so the span has to be taken before
    // the other side is fielded.
    side.players = std::span(players).last(count);
}

void Match::enterFrame(double elapsed)
{
    time += elapsed;
    // Players move before the ball, because a held ball is placed from its holder's new position
    // and course.
    for (MatchPlayer& player : players)
        player.enterFrame(elapsed);
    ball.enterFrame(elapsed);
}

void Match::startOvertime()
{
    // Kept for initClock(). A second call without init() in between would store the extended
    // length as the regular one. timeScale is left alone, so the displayed clock runs on past
    // 5400.
    regularDuration_ = duration;
    duration *= overtimeFactor;
    overtime = true;
}

std::shared_ptr<Team> Match::dom(const UniqueReference* ids) const
{
    return initialized() ? teams[0].team : ids ? ids->find<Team>(domTeamId) : nullptr;
}

std::shared_ptr<Team> Match::ext(const UniqueReference* ids) const
{
    return initialized() ? teams[1].team : ids ? ids->find<Team>(extTeamId) : nullptr;
}

bool Match::won(const UniqueReference* ids) const
{
    if (!scoreDom || !scoreExt)
        return false;
    return (*scoreDom > *scoreExt && isOwn(dom(ids))) || (*scoreExt > *scoreDom && isOwn(ext(ids)));
}

bool Match::involves(const Team* team) const
{
    return team && (team->teamId == domTeamId || team->teamId == extTeamId);
}

bool Match::manual() const
{
    return std::ranges::any_of(teams, [](const MatchTeam& side) { return side.input.has_value(); });
}

bool Match::playable() const
{
    // Asked without an identity map, both teams are null before init(), so the answer is false
    // until then. forfeit() looks them up the same way and would write 0 to 0.
    return fieldsASide(dom()) && fieldsASide(ext());
}

void Match::forfeit()
{
    scoreDom = fieldsASide(dom()) ? forfeitScore : 0;
    scoreExt = fieldsASide(ext()) ? forfeitScore : 0;
}

void Match::complete()
{
    scoreDom = scores[0];
    scoreExt = scores[1];
}

void Match::uncomplete()
{
    scoreDom.reset();
    scoreExt.reset();
}

double Match::startDelay() const
{
    return startTime.value_or(notANumber) - currentTime();
}

void Match::enableSounds(bool on)
{
    enableQueue(sounds, on);
}

void Match::enableComments(bool on)
{
    enableQueue(comments, on);
}

void Match::applyBonus(const Team& team, double bonus)
{
    for (MatchTeam& side : teams)
        if (side.team.get() == &team)
            side.applyBonus(bonus);
}

std::string Match::toString() const
{
    return "[Match #" + matchId + " " + domTeamId + " vs " + extTeamId + "]";
}

const JsonTable<Match>& Match::jsonTable()
{
    // Built once, at the first call. The live state is not listed, and the second list leaves out
    // duration, noDraw and tuto.
    static const JsonTable<Match> table(
        {
            {"matchId", &Match::matchId},
            {"type", &Match::type},
            {"step", &Match::step},
            {"startTime", &Match::startTime},
            {"domTeamId", &Match::domTeamId},
            {"extTeamId", &Match::extTeamId},
            {"scoreDom", &Match::scoreDom},
            {"scoreExt", &Match::scoreExt},
            {"seed", &Match::seed},
            {"duration", &Match::duration},
            {"noDraw", &Match::noDraw},
            {"tuto", &Match::tuto},
        },
        {"matchId", "type", "step", "startTime", "domTeamId", "extTeamId", "scoreDom", "scoreExt", "seed"});
    return table;
}

} // namespace fc::game
