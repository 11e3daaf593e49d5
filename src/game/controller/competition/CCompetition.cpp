/*
 * Plays fixtures off the screen along two paths and hands their scores to the saveMatches of the
 * league or the cup. catchUp plays the overdue ones in a chain and sends them in one request,
 * while schedule sets a timer for each later one, which leads through simulate into a shared
 * batch. Both paths keep the fixture's id in `underWay_` until the save has settled, so that it is
 * not started twice. Both also note the squad's lettings in `fixed_` at kick-off, and play again
 * if these have moved by the end.
 */
#include "game/controller/competition/CCompetition.h"

#include "foundation/meta/JsonTable.h"
#include "foundation/utils/ArrayUtils.h"
#include "game/CMain.h"
#include "game/controller/play/CMatchMaker.h"
#include "game/model/match/Match.h"
#include "game/model/team/TeamSheet.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Loop.h"

namespace fc::game {

Record resultsFields(const CCompetition::Matches& matches)
{
    Value::List results, sides;
    for (const auto& match : matches) {
        Record result{{"matchId", match->matchId}, {"scoreDom", match->scoreDom}, {"scoreExt", match->scoreExt}};
        if (match->playedSheet) {
            // A catch-up may report a whole season, mostly played with one side: each side goes once.
            const Value side = JSONUtils::toJSON(*match->playedSheet);
            const auto same = std::ranges::find(sides, side);
            // For a new side the search ends at the end of the list, so the distance is the index
            // that the push below gives it: sides A, B, A yield 0, 1, 0 with two entries sent. It
            // is taken before the push, which may invalidate the iterator.
            result.set("side", static_cast<double>(same - sides.begin()));
            if (same == sides.end())
                sides.push_back(side);
        }
        results.push_back(std::move(result));
    }
    Record fields{{"matchs", Json::stringify(results)}};
    if (!sides.empty())
        fields.set("sides", Json::stringify(sides));
    return fields;
}

void CCompetition::dispose()
{
    plans_.dropCallbacks();
    CTeamController::dispose();
}

bool CCompetition::isWaiting(const Match& match) const
{
    return !match.completed() && !underWay_.contains(match.matchId);
}

Promise<> CCompetition::catchUp(const Matches& fixtures)
{
    Matches due;
    for (const auto& match : fixtures) {
        if (!match->requiresSimulation() || !isWaiting(*match))
            continue;
        due.push_back(match);
        // Marked before anything is played, so that a schedule() called right after leaves these
        // fixtures alone.
        underWay_.insert(match->matchId);
    }
    if (due.empty())
        return resolved();
    // The marks go on failure too, or the fixtures could never be tried again.
    return bruteforce(due, due).always(this, [this, due] {
        for (const auto& match : due) {
            scoreSent(*match);
            underWay_.erase(match->matchId);
        }
    });
}

Promise<> CCompetition::bruteforce(const Matches& matches, const Matches& due)
{
    // Each kick-off waits for the match before it, and so takes the squad as it is by then.
    Promise<> played;
    for (const auto& match : matches)
        played = played.then(this, [this, match] {
            kickOff(*match);
            return cmain.cmatchmaker->bruteforce(match);
        });
    return played.then(this, [this, due] {
        // All the fixtures due are checked, not just those played last, since the squad may have
        // changed again during a replay.
        const Matches stale = ArrayUtils::filter(due, [this](const auto& match) { return !playedAsFixed(*match); });
        if (!stale.empty())
            return bruteforce(stale, due);
        const Promise<> saved = saveMatches(due);
        for (const auto& match : due)
            scoreSent(*match);
        return saved;
    });
}

void CCompetition::kickOff(Match& match)
{
    match.uncomplete();
    match.playedSheet.reset();
    if (match.involves(&team())) {
        const auto [fixed, kicksOff] = fixed_.try_emplace(match.matchId, cteam.lettings());
        // A replay with unchanged lettings keeps the hold that it has. If they went from 4 to 5,
        // the hold taken at 4 is void, and a new one is taken at 5.
        if (kicksOff || fixed->second != cteam.lettings()) {
            fixed->second = cteam.lettings();
            cteam.holdChanges();
        }
        // The member's other device may change the squad before the score reaches the server, which keeps this side
        // for the replay instead.
        match.playedSheet = std::make_shared<TeamSheet>(TeamSheet::of(team()));
    }
    initMatch(match);
}

bool CCompetition::playedAsFixed(const Match& match) const
{
    // The changes that waited went when the game went away, and the server keeps the squad as they left it: the
    // fixture is played again with it, else its replay would end on another score.
    const auto fixed = fixed_.find(match.matchId);
    // Fixtures between other teams have no entry, and are never played again.
    return fixed == fixed_.end() || fixed->second == cteam.lettings();
}

void CCompetition::scoreSent(const Match& match)
{
    const auto fixed = fixed_.find(match.matchId);
    if (fixed == fixed_.end())
        return;
    // A fixture kicked off before the changes went holds them no more.
    if (fixed->second == cteam.lettings())
        cteam.releaseChanges();
    fixed_.erase(fixed);
}

void CCompetition::schedule(const Matches& fixtures)
{
    plans_.dropCallbacks();
    if (!cteam.ccity)
        return;
    for (const auto& match : fixtures)
        if (match->timed() && isWaiting(*match))
            plan(match);
}

void CCompetition::plan(const MatchPtr& match)
{
    // The loop's timers, unlike the juggler, do not fall behind while the game is in the background.
    Loop::current().after(&plans_, std::max(0.0, match->startDelay()), [this, match] {
        // Since the plan was made, the fixture may have been completed or started by another path.
        if (isWaiting(*match))
            simulate(match);
    });
}

Promise<CCompetition::MatchPtr> CCompetition::simulate(const MatchPtr& match)
{
    underWay_.insert(match->matchId);
    return refreshTeams()
        .then(this, [this, match] { return simulateAndSave(match); })
        .always(this,
                [this, match] {
                    scoreSent(*match);
                    underWay_.erase(match->matchId);
                })
        .then(this, [this, match] {
            // The id has left `underWay_` by now, which the league's onSimulated() needs: its end
            // is put off while isBusy().
            updateView();
            onSimulated();
            return match;
        });
}

Promise<> CCompetition::simulateAndSave(const MatchPtr& match)
{
    kickOff(*match);
    return cmain.cmatchmaker->simulate(match).then(this, [this, match] {
        if (!playedAsFixed(*match))
            return simulateAndSave(match);
        // Only the attempt that counts gets here, so a replay does not enter its points twice.
        addPoints(*match);
        updateView();
        const Promise<> saved = saveMatch(match);
        scoreSent(*match);
        return saved;
    });
}

Promise<> CCompetition::refreshTeams()
{
    // Fixtures that start together share one fetch.
    if (refreshing_.completed())
        refreshing_ = requiresUpdate() ? fetchTeams() : resolved();
    return refreshing_;
}

Promise<> CCompetition::saveMatch(const MatchPtr& match)
{
    batch_.push_back(match);
    sending_.plan(*this, batchDelay, [this] { sendBatch(); });
    return batchSaved_.promise();
}

void CCompetition::sendBatch()
{
    // Both members are emptied before the save begins, so a later score gets a new batch and a new
    // promise. With no score waiting, the promise is left for the next batch.
    if (!batch_.empty())
        std::exchange(batchSaved_, {}).resolve(saveMatches(std::exchange(batch_, {})));
}

} // namespace fc::game
