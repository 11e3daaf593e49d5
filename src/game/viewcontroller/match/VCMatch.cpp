/*
 * Takes a match from the city to the stadium and back. prepare() swaps the city's assets for the
 * stadium's and puts up the views, the match maker plays, the final score is held for a moment,
 * and hide() brings the city back. The flag awayFromCity_ pairs a load() with one unload(), so
 * that the normal end, a failed load and the finish button can all go through hide(). The views
 * live from setup() to removeViews(), and handlers that may come later check match_ or vstadium_
 * first.
 */
#include "game/viewcontroller/match/VCMatch.h"

#include "foundation/log/Log.h"
#include "game/CMain.h"
#include "game/controller/CAssets.h"
#include "game/controller/CSounds.h"
#include "game/controller/CUI.h"
#include "game/controller/GXLang.h"
#include "game/controller/city/CCity.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/play/CMatchMaker.h"
#include "game/controller/presenters/CityPresenter.h"
#include "game/controller/presenters/TutorialPresenter.h"
#include "game/controller/team/CAuctions.h"
#include "game/controller/team/CTeam.h"
#include "game/data/Data.h"
#include "game/model/match/Match.h"
#include "game/view/match/VMatchResultDialog.h"
#include "game/view/match/stadium/VStadium.h"
#include "game/view/match/ui/VMatchHeader.h"
#include "game/view/match/ui/VMatchUI.h"
#include "game/viewcontroller/match/VCMatchTutorial.h"
#include "minigames/MiniGameTutorial.h"
#include "minigames/guilds/MiniGameGuilds.h"
#include "minigames/server/MiniGamePolling.h"
#include "minigames/view/VMiniGameDisplayRoot.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Window.h"
#include "platform/scene/Stage.h"
#include "ui/controls/Button.h"

// The screen's comings and goings. What it does in each frame is in VCMatchFrame.cpp.
namespace fc::game {
namespace {

Log& logger = Log::named("game.viewcontroller.VCMatch");

constexpr double openingZoom = 1.2;
/// Milliseconds for which the final score, the full clock and the final whistle stand before the result covers them.
constexpr double finalWhistleHold = 1200;

/// A notice would drop over the score, and no place on the pitch is free for it.
void holdNotices(CMain& cmain, bool held)
{
    if (auto* device = cmain.external.device())
        device->holdNotices(held);
}

} // namespace

Promise<VCMatch::MatchPtr> VCMatch::play(const MatchPtr& match, bool autoShowResult, Callback<> whistleFn)
{
    if (!needsTutorial(*match))
        return playNow(match, autoShowResult, std::move(whistleFn));
    // The first match gets a screen of its own, with its own views. The member keeps that screen
    // alive while the match lasts, and lets dispose() reach it.
    tutorialScreen_ = std::make_shared<VCMatchTutorial>(cmain);
    return tutorialScreen_->firstMatch(match, autoShowResult, std::move(whistleFn));
}

bool VCMatch::needsTutorial(const Match& match)
{
    minigames::MiniGameTutorial& tutorial = *cmain.tutorial;
    // Whoever has only watched so far has yet to be shown the controls.
    if (match.manual() && !tutorial.isComplete(VCMatchTutorial::controlsStep)) {
        // Asking changes the record. A member who has only watched has the step complete but not
        // the controls: his first steered match marks the controls, reopens the step and so
        // returns true. At the next one the controls are already marked, and the step alone
        // decides.
        tutorial.complete(VCMatchTutorial::controlsStep);
        tutorial.uncomplete(VCMatchTutorial::step);
    }
    return !tutorial.isComplete(VCMatchTutorial::step);
}

Promise<VCMatch::MatchPtr> VCMatch::playNow(const MatchPtr& match, bool autoShowResult, Callback<> whistleFn)
{
    // Polling rests from before the load until hide(), which a failed prepare() reaches as well.
    polling(false);
    match->enableSounds(true);
    return prepare(match).then(this, [this, match, autoShowResult, whistleFn] {
        return cmain.cmatchmaker->play(match)
            .then(this,
                  [this, whistleFn] {
                      // The result is told before the pause and the city's return: a window closed meanwhile must
                      // not take a finished match with it.
                      whistleFn();
                      return holdTheEnd();
                  })
            .then(this,
                  [this, match, autoShowResult] {
                      // The dialog is not waited for: showResult() returns at once, and the city
                      // is loaded while the result is still open. Whoever needs its closing waits
                      // for resultClosed().
                      if (autoShowResult)
                          showResult(match);
                  })
            .after(this, [this] { return hide(); })
            .thenReturn(match);
    });
}

Promise<> VCMatch::prepare(const MatchPtr& match, Failure failure)
{
    cmain.cui->showLoadingModal();
    return load()
        .then(this,
              [this, match] {
                  // The match is initialised before the views are set up from it, and the modal
                  // goes last, so that the change of scene stays covered.
                  cmain.cmatchmaker->initMatch(*match);
                  setup(match);
                  show();
                  cmain.cui->hideLoadingModal();
              })
        .otherwise(this, [this, match, failure](const Err& reason) {
            logger.warn("prepare:", reason);
            match->enableSounds(false);
            // hide() also mends a load that broke off halfway: load() raises awayFromCity_ before
            // anything else, so the city's assets are loaded again even if no view was ever built.
            return hide().after(this, [this, failure]() -> Promise<> {
                if (failure == Failure::quiet)
                    return rejectedWith("matches.loading");
                return error("matches.loading");
            });
        });
}

Promise<> VCMatch::holdTheEnd()
{
    // After a finish the stadium has gone already, and there is nothing to hold.
    if (!vstadium_ || !vstadium_->parent())
        return resolved();
    ui_->header->update();
    // Nothing is left to pause, seek or finish.
    ui_->setTouchable(false);
    return delay(finalWhistleHold);
}

Promise<> VCMatch::load()
{
    awayFromCity_ = true;
    // An empty handler takes the back action for as long as the city is away. unload() cancels it
    // whether or not the city could be loaded, or going back would stay without effect.
    backHandler_ = cmain.cui->back.add(this, [] {});
    // The city is hidden before its assets go, and they go before the stadium's are loaded, so
    // that the two sets need not be held together. unload() takes the same steps in reverse.
    cmain.presenters.city->hideCity();
    assets().unloadCity();
    return assets().loadMatch();
}

Promise<> VCMatch::unload()
{
    assets().unloadMatch();
    return assets()
        .loadCity()
        .then(this,
              [this] {
                  cmain.presenters.city->showCity();
                  cmain.csounds->stopNeighborhoodLoop();
              })
        .always(this, [this] { backHandler_.cancel(); });
}

void VCMatch::polling(bool enabled)
{
    if (enabled)
        cmain.polling->start(Data::pollingDefault);
    else
        cmain.polling->stop();
    cmain.guilds->setChatPolling(enabled);
    // Auctions belong to the teams of a city, so without one there is nothing to pause.
    if (cmain.ccity)
        for (CTeam* cteam : {cmain.ccity->cteam.get(), cmain.ccity->cteamJunior.get()})
            cteam->cauctions->setPaused(!enabled);
}

void VCMatch::setup(const MatchPtr& match)
{
    match_ = match;
    // A seek and the second prepare() of a first match come here with the views already standing,
    // so they are kept and only filled anew.
    if (!vstadium_)
        vstadium_ = std::make_shared<VStadium>(cmain);
    if (!ui_)
        ui_ = std::make_shared<VMatchUI>(cmain);

    ui_->setup({.match = match,
                .speedFn = {this, [this](double speed) { setSpeed(speed); }},
                .timeFn = {this, [this](double time) { setTime(time); }},
                .pauseFn = {this, [this] { setPaused(!match_->paused); }},
                .finishFn = {this, [this] { return finish(); }}});
    vstadium_->setup(match);
    // The frame step measures its advance from here. Were this left alone, a seek from 300 to 2000
    // would count as one advance of 1700, and the average over four frames would spread it as 425
    // in each of them.
    lastTime_ = match->time;
    advances_.clear();
}

void VCMatch::show()
{
    logger.info("show");
    CUI& cui = *cmain.cui;
    centring_ = cui.followDisplay(
        this, [this](double width, double height) { vstadium_->setPosition(half(width), half(height)); });
    vstadium_->setRotationX(DataMatch::cameraAngle);
    setCamera(pitch::center);
    // This must follow setCamera(), which with full easing sets a scale too. The frames then ease
    // from 1.2 towards the camera's own zoom, about 1.79 with the target at its centre: 2.5 / ((6
    // + 6) / 30 + 1).
    vstadium_->setScale(openingZoom);

    cui.root().layerViews->addChild(vstadium_);
    cui.addView(ui_);
    cmain.presenters.shell->setShellVisible(false);
    holdNotices(cmain, true);
    // show() may run twice before a hide(). The second time the stage is already green, and saving
    // that would lose the city's colour.
    if (!formerBackground_)
        formerBackground_ = std::exchange(cmain.stage.backgroundColor, VStadium::green);

    frameListener_.listen(vstadium_.get());
    touchListener_.listen(vstadium_.get());
    touchListener_.down = {this, [this] { onTouch(); }};
    cmain.csounds->playCrowdLoop();
    watcher_.start(cmain.stage.signalEnterFrame);
}

Promise<> VCMatch::hide()
{
    logger.info("hide");
    // Only the first call after a load() does the work. A later one gets the same promise, pending
    // or settled.
    if (!std::exchange(awayFromCity_, false))
        return cityBack_;

    // The parent is checked now, while the stadium still stands, but the figures are logged from
    // the loop, after removeViews() has stopped the watcher.
    if (vstadium_ && vstadium_->parent())
        Loop::current().after(this, 0, [this] { logFrameRate(); });
    cmain.csounds->stopCrowdLoop();
    // This needs ui_, which removeViews() empties.
    cmain.cui->removeView(ui_);
    removeViews();
    cmain.presenters.shell->setShellVisible(true);
    polling(true);
    // The notices that waited come once the city is back, rather than spend their time under the loading modal.
    return cityBack_ = cmain.cui->withLoadingModal(unload(), 0).always(this, [this] { holdNotices(cmain, false); });
}

void VCMatch::removeViews()
{
    // Watcher and listeners stop before anything is emptied: enterFrame() reads match_ and the
    // centring handler reads vstadium_, neither with a check.
    watcher_.stop();
    frameListener_.listen(nullptr);
    touchListener_.listen(nullptr);
    centring_.cancel();
    // Each field is emptied before its object is taken down, so a second call, such as dispose()
    // after hide(), finds nothing left to undo.
    if (const auto background = std::exchange(formerBackground_, {}))
        cmain.stage.backgroundColor = *background;
    if (const auto stadium = std::exchange(vstadium_, {}))
        stadium->removeFromParent(true);
    if (const auto hud = std::exchange(ui_, {}))
        hud->dispose();
    if (const auto match = std::exchange(match_, {}))
        match->enableSounds(false);
}

void VCMatch::logFrameRate()
{
    // Keeps one decimal: 59.94 becomes 599.4, then 599, and is logged as 59.9.
    const auto rounded = [](double figure) { return numberText(roundHalfUp(figure * 10) / 10); };
    logger.info("framerate:", "total=" + rounded(watcher_.duration) + 's', "fps=" + rounded(watcher_.fps),
                "lowest2s=" + rounded(watcher_.getLowestFPS(2)));
}

void VCMatch::setSpeed(double speed)
{
    if (match_)
        match_->speed = speed;
}

void VCMatch::setTime(double time)
{
    if (!match_)
        return;
    // A time before the start counts as 0, so -5 runs to 0.
    cmain.cmatchmaker->runTo(match_, std::max(time, 0.0));
    // What was skipped is not heard.
    if (match_->sounds)
        match_->sounds->clear();
    setup(match_);
}

void VCMatch::setPaused(bool paused)
{
    if (!match_)
        return;
    match_->paused = paused;
    // ui_ needs no check of its own: setup() fills it together with match_, and removeViews()
    // empties both.
    ui_->header->pauseButton->setSelected(paused);
}

Promise<> VCMatch::finish()
{
    setPaused(true);
    // The match stands while the question is open. The pause is lifted whatever the answer, and
    // before the rest is simulated.
    return cmain.cui->showConfirm(lang().t("matches.actions.finish.confirm"))
        .always(this, [this] { setPaused(false); })
        .then(this, [this, match = match_] {
            // The pad is no longer read once the screen is gone, so the last direction would
            // otherwise steer the side through all the rest.
            if (Input* steered = input())
                steered->direction = {};
            cmain.cui->showLoadingModal();
            // The rest is played over the next frames, which a closed window never gives and the background holds
            // back. The attempt has been spent, so the result is reached at once then, and leaves.
            const auto conclude = [this, match] { cmain.cmatchmaker->conclude(match); };
            concluding_ = cmain.stage.window().signalClosing.addOnce(this, conclude);
            if (auto* device = cmain.external.device())
                concludingAway_ = device->signalDeactivated.addOnce(this, conclude);
            // hide() empties match_, hence the copy captured above. playNow() is still waiting for
            // this match, and goes on to the whistle and the result when it ends.
            return all({hide(), cmain.cmatchmaker->simulate(match)}).always(this, [this] {
                concluding_.cancel();
                concludingAway_.cancel();
                cmain.cui->hideLoadingModal();
            });
        });
}

void VCMatch::showResult(const MatchPtr& match, const std::optional<Reward>& reward, std::optional<unsigned> creditMark)
{
    const auto dialog = cmain.cui->openDialog<VMatchResultDialog>();
    // The dialog gets a bare pointer. The handler below shares the match's ownership until the
    // dialog has closed.
    dialog->setup({.match = match.get(), .reward = reward});
    cmain.csounds->playWhoosh();
    // The game root owns the handler: the reward is due even if this screen has been replaced by then.
    const unsigned mark = creditMark.value_or(cmain.ccity->ccurrencies->creditMark());
    // The mark is taken when the result opens, not when it closes, unless the caller brings an
    // earlier one. The reward is credited before the tutorial hears of the end.
    resultClosed_ = dialog->promise().then(&cmain, [&root = cmain, match, reward, mark] {
        if (reward)
            root.ccity->ccurrencies->addCredited(reward, mark);
        root.presenters.tutorial->onMatchEnd(match);
    });
}

void VCMatch::dispose()
{
    if (tutorialScreen_)
        tutorialScreen_->dispose();
    // The views go without hide(), so neither the city nor the polling is brought back. The
    // notices are released here because the release in hide() is bound to this screen.
    removeViews();
    holdNotices(cmain, false);
    VController::dispose();
}

} // namespace fc::game
