/*
 * Drives matches from the stage's frame signal: play() registers a Run, advance() turns the time
 * of each frame into fixed steps of a CMatchRunner, and end() completes the match and resolves the
 * promise. Runners are kept per match and shared by play(), runTo() and conclude(), so they carry
 * on from the same state. simulate() queues its matches one after another, while bruteforce()
 * starts at once and ignores the frame budget.
 */
#include "game/controller/play/CMatchMaker.h"

#include "foundation/log/Log.h"
#include "game/CMain.h"
#include "game/controller/CUniqueReference.h"
#include "game/controller/match/CMatchRunner.h"
#include "game/model/match/Match.h"
#include "game/model/team/Team.h"
#include "platform/runtime/Loop.h"
#include "platform/scene/Stage.h"

namespace fc::game {

namespace {

Log& logger = Log::named("game.CMatchMaker");

/// Seconds. After a stall the match slows down instead of jumping.
constexpr double longestFrame = 0.05;
/// Milliseconds of a frame that a run may take, and the steps between two looks at the clock.
constexpr double frameBudget = 20;
constexpr int stepsPerBlock = 500;
// Simulated seconds per real one: a full frame of 0.05 s owes 50000 s, so the budget and the end
// of the match set the limit.
constexpr double fullSpeed = 1000000;
constexpr double seedRange = 2147483647;
} // namespace

// One call of play() in progress. The frame listener holds it by shared pointer and runs_ just by
// weak pointer, so cancelling frames lets it go.
struct CMatchMaker::Run {
    Ptr match;
    bool bruteforce = false;
    double startedAt = Loop::current().runTime();
    /// Simulated seconds that are due.
    double owed = 0;
    Deferred<Ptr> result;
    Subscription frames;
    // Set first in end(), so that conclude() does not pick a run that is already ending.
    bool ended = false;
};

CMatchMaker::CMatchMaker(CMain& cmain) : Controller(cmain) {}

CMatchMaker::~CMatchMaker() = default;

CMatchMaker::Ptr CMatchMaker::createMatch(std::shared_ptr<Team> home, std::shared_ptr<Team> away) const
{
    auto match = std::make_shared<Match>();
    // The ids are read before init() takes over both pointers, which are empty after the move.
    match->domTeamId = home->teamId;
    match->extTeamId = away->teamId;
    match->seed = Loop::current().random() * seedRange;
    match->init(std::move(home), std::move(away));
    return match;
}

void CMatchMaker::initMatch(Match& match) const
{
    if (!match.initialized())
        match.init(match.dom(cmain.creferences.get()), match.ext(cmain.creferences.get()));
}

Promise<CMatchMaker::Ptr> CMatchMaker::play(const Ptr& match, double timeScale, bool bruteforce)
{
    logger.info("play", match->toString(), "x" + numberText(timeScale), bruteforce);
    initMatch(*match);
    match->speed = timeScale;
    // A tutorial match is played even when it is not playable; any other is forfeited without a
    // Run.
    if (!match->tuto && !match->playable())
        return forfeit(match);

    const auto run = std::make_shared<Run>(match, bruteforce);
    run->frames = game.stage.signalEnterFrame.add(this, [this, run](double elapsed) { advance(*run, elapsed); });
    std::erase_if(runs_, [](const std::weak_ptr<Run>& held) { return held.expired(); });
    runs_.push_back(run);
    return run->result.promise();
}

Promise<CMatchMaker::Ptr> CMatchMaker::forfeit(const Ptr& match)
{
    logger.info("forfeit");
    match->forfeit();
    // Resolves through delay(0), so the caller gets a promise here too. No Run exists, so end()
    // plays no part.
    return delay(0).thenReturn(match);
}

void CMatchMaker::advance(Run& run, double elapsed)
{
    Match& match = *run.match;
    if (match.paused)
        return;
    // The cap applies before the speed: a stall of 0.2 s at speed 2 owes 0.05 * 2 = 0.1 s.
    run.owed += std::min(elapsed, longestFrame) * match.speed;

    const Loop& loop = Loop::current();
    const double deadline = run.bruteforce ? infinity : loop.runTime() + frameBudget;
    CMatchRunner& runner = getRunner(run.match);
    // What is left below one step stays in owed for the next frame, and so does the time cut off
    // by the budget.
    for (int steps = 1; !match.over() && run.owed > CMatchRunner::stepDuration; ++steps) {
        runner.step();
        run.owed -= CMatchRunner::stepDuration;
        // Looks at the clock after 500 steps, 1000 and so on, so a frame may overrun its budget by
        // the rest of a block.
        if (steps % stepsPerBlock == 0 && loop.runTime() >= deadline)
            break;
    }
    if (match.over())
        end(run);
}

void CMatchMaker::end(Run& run)
{
    run.ended = true;
    logger.info("end", run.match->toString(),
                numberText(roundHalfUp(Loop::current().runTime() - run.startedAt)) + "ms");
    // Destroys the runner, so a reference from getRunner() must not be used after end().
    runners_.erase(run.match);
    run.frames.cancel();
    run.match->complete();
    // Resolved last, so whoever waits finds the match complete and its runner gone.
    run.result.resolve(run.match);
}

void CMatchMaker::conclude(const Ptr& match)
{
    // Plays the rest in this one call, whatever the speed or pause, then ends the runs so their
    // promises resolve.
    if (!match->over())
        getRunner(match).runTo(infinity);
    // Ending a run may start another, so the runs of the match are picked out first.
    std::vector<std::shared_ptr<Run>> ending;
    for (const auto& held : runs_)
        if (const auto run = held.lock(); run && run->match == match && !run->ended)
            ending.push_back(run);
    for (const auto& run : ending)
        end(*run);
}

Promise<CMatchMaker::Ptr> CMatchMaker::simulate(const Ptr& match)
{
    // advance() does nothing for a paused match, which would hold up the queue behind it.
    match->paused = false;
    Promise<Ptr> job = queue_.after(this, [this, match] { return play(match, fullSpeed); });
    // The next match waits for this job, so queued ones do not share frames.
    queue_ = job;
    return job;
}

Promise<CMatchMaker::Ptr> CMatchMaker::bruteforce(const Ptr& match)
{
    return play(match, fullSpeed, true);
}

void CMatchMaker::runTo(const Ptr& match, double time)
{
    // Steps go forward only. To go back, the runner is dropped, the match starts afresh and is
    // played up to the time asked for.
    if (time < match->time) {
        runners_.erase(match);
        match->init(match->dom(), match->ext());
    }
    getRunner(match).runTo(time);
}

CMatchRunner& CMatchMaker::getRunner(const Ptr& match)
{
    // A missing entry appears as a null pointer and is filled below. The key holds the match, so
    // it outlives the runner that refers to it.
    auto& runner = runners_[match];
    if (!runner)
        runner = std::make_unique<CMatchRunner>(*match);
    return *runner;
}

} // namespace fc::game
