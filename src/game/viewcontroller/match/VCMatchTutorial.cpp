/*
 * Leads a member through the first match as one chain of promises: the stadium is put up in
 * silence, the tutorial step explains the controls over a standing match, and playNow() then
 * prepares the same screen again and plays. Milestones are recorded along the way, each of them
 * once at most.
 */
#include "game/viewcontroller/match/VCMatchTutorial.h"

#include "game/CMain.h"
#include "game/controller/CSounds.h"
#include "game/controller/GXLang.h"
#include "game/controller/presenters/TutorialPresenter.h"
#include "game/model/match/Match.h"
#include "minigames/MiniGameTutorial.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/device/DeviceAPI.h"

namespace fc::game {
namespace {

const char* outcomeOf(const Match& match)
{
    // Victory is seen from the side of scoreDom: 2 to 1 is a victory, 1 to 2 a defeat.
    if (match.scoreDom == match.scoreExt)
        return "firstMatchDraw";
    return match.scoreDom > match.scoreExt ? "firstMatchVictory" : "firstMatchDefeat";
}

} // namespace

Promise<> VCMatchTutorial::start(const MatchPtr& match)
{
    return prepare(match, Failure::quiet).then(this, [this] {
        // show() has just started the crowd, so it can be silenced only after prepare(). The
        // show() within playNow() starts it again.
        cmain.csounds->stopCrowdLoop();
        cmain.csounds->stopNeighborhoodLoop();
    });
}

Promise<VCMatch::MatchPtr> VCMatchTutorial::firstMatch(const MatchPtr& match, bool showResult, Callback<> whistleFn)
{
    // A stadium that could not be shown skips the step; playing prepares it again, and tells the player if it fails.
    return start(match)
        .then(this,
              [this, match] {
                  return explain(*match).silent().then(this, [this, match] {
                      if (match->manual())
                          record(controlsStep);
                  });
              })
        .after(this,
               [this, match, showResult, whistleFn] {
                   // This runs after a failed start too, so the tutorial is hidden whether or not
                   // the step was ever shown.
                   cmain.tutorial->hide();
                   record("firstMatchStart");
                   return playNow(match, showResult, whistleFn);
               })
        .then(this, [this, match] {
            record("firstMatchEnd");
            record(outcomeOf(*match));
            return match;
        });
}

Promise<> VCMatchTutorial::explain(const Match& match)
{
    minigames::TutorialOptions options{.trigger = minigames::TutorialOptions::Gesture::tap};
    if (match.manual()) {
        const bool tactile = cmain.external.device()->isTactile();
        options.onShow = {this, [this, tactile] { cmain.presenters.tutorial->showMatchControls(tactile); }};
        // A touch screen gets the controls without a text, a keyboard gets both, and a watched
        // match only a text.
        if (!tactile)
            options.text = lang().t("tutorial.firstMatchKeyboard");
    } else {
        options.text = lang().t("tutorial.firstMatchAuto");
    }
    return cmain.tutorial->trigger(step, std::move(options));
}

void VCMatchTutorial::record(const std::string& milestone)
{
    if (!cmain.tutorial->isComplete(milestone))
        cmain.tutorial->complete(milestone);
}

} // namespace fc::game
