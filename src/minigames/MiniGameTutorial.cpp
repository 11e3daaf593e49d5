/*
 * Takes a tutorial step from its options to the screen and records it as done. trigger() turns
 * away steps that are complete or come too early and passes the rest to show(), which makes no
 * such checks itself. show() fills in the defaults, finds the targets and works with two promises:
 * one from displaying the step, which sets the flag, and one from the tutorial view, which the
 * caller gets. The flags live in the member's data, so without a member no step counts as complete
 * and none can be marked.
 */
#include "minigames/MiniGameTutorial.h"

#include "foundation/localization/Lang.h"
#include "foundation/log/Log.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameUI.h"
#include "minigames/member/Member.h"
#include "minigames/member/MiniGameMember.h"
#include "minigames/view/misc/VMiniGameTutorial.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/analytics/AnalyticsAPI.h"

namespace fc::minigames {

namespace {

Log& logger = Log::named("minigames.MiniGameTutorial");

// With the step "shop" done, the member's data holds {"tutorial": {"shop": 1}}.
constexpr const char* flagsKey = "tutorial";

template <class T>
void fillIn(std::optional<T>& option, const std::optional<T>& fallback)
{
    // The test is for presence, not for the value, so an explicit false or 0 is kept.
    option = option ? option : fallback;
}

/// Asks the step's functions for its target and its trigger, which is the target itself unless one is given.
void resolveObjects(TutorialOptions& step)
{
    // The target comes first because the trigger may be derived from it below.
    if (step.targetFn)
        step.target = step.targetFn();
    if (step.triggerFn)
        step.trigger = step.triggerFn();
    if (!std::holds_alternative<std::monostate>(step.trigger) || step.target.empty())
        return;
    // A single display object becomes the trigger itself. Several targets, or one of another kind,
    // are handed over as the whole list.
    const auto* object = step.target.size() == 1 ? std::get_if<TutorialOptions::Object>(&step.target.front()) : nullptr;
    if (object)
        step.trigger = *object;
    else
        step.trigger = step.target;
}

} // namespace

// show() dereferences complete, completeRemote and skipAutoHide without a check, so a derived
// class that changes these defaults must leave them set.
MiniGameTutorial::MiniGameTutorial(MiniGame& game)
    : MiniGameController(game),
      defaults_{.triggerDelay = 0.2,
                .overlay = true,
                .complete = true,
                .completeRemote = false,
                .skip = TutorialOptions::Gesture::button,
                .skipDelay = 30,
                .skipSecurity = true,
                .skipAutoHide = true,
                .waitForPromise = false}
{}

bool MiniGameTutorial::isComplete(const std::string& id) const
{
    return game.member->me && game.member->me->data[flagsKey][id].truthy();
}

void MiniGameTutorial::complete(const std::string& id)
{
    if (!game.member->me)
        return;
    // A repeated call ends here, so the analytics event is not sent twice for a step that is
    // already flagged.
    if (isComplete(id))
        return logger.warn("complete:", id, "already completed");
    game.member->getMemberData().slot(flagsKey).set(id, 1);
    trackEvent(id);
    game.save();
}

void MiniGameTutorial::uncomplete(const std::string& id)
{
    // As complete(): without a logged-in member there are no flags to change, and reaching for them would crash.
    if (!game.member->me)
        return;
    game.member->getMemberData().slot(flagsKey).editRecord().erase(id);
    game.save();
}

bool MiniGameTutorial::isValid(const std::string&, const TutorialOptions& options) const
{
    // A step without requirements passes, since the test holds for an empty list.
    return std::ranges::all_of(options.requirements,
                               [this](const std::string& required) { return isComplete(required); });
}

void MiniGameTutorial::trackEvent(const std::string& id)
{
    game.external.analytics()->event("tutorial", id);
}

Promise<> MiniGameTutorial::trigger(const std::string& id, TutorialOptions options)
{
    // Completion is tested first, so a finished step gives CANCELLED even when its requirements
    // are not met.
    if (isComplete(id)) {
        logger.debug("trigger:", id, "already complete");
        return rejectedWith(Err::CANCELLED);
    }
    if (!isValid(id, options)) {
        logger.debug("trigger:", id, "not valid");
        return rejectedWith(Err::NOT_READY);
    }
    return show(id, std::move(options));
}

TutorialOptions MiniGameTutorial::withDefaults(TutorialOptions options) const
{
    using Options = TutorialOptions;
    // A flag that is missing from this list would reach show() without its default.
    for (const auto flag : {&Options::overlay, &Options::complete, &Options::completeRemote, &Options::skipSecurity,
                            &Options::skipAutoHide, &Options::waitForPromise})
        fillIn(options.*flag, defaults_.*flag);
    fillIn(options.triggerDelay, defaults_.triggerDelay);
    fillIn(options.skip, defaults_.skip);
    fillIn(options.skipDelay, defaults_.skipDelay);
    return options;
}

Promise<> MiniGameTutorial::show(const std::string& id, TutorialOptions options)
{
    logger.debug("show:", id);
    TutorialOptions step = withDefaults(std::move(options));
    // onStart runs before the targets are looked up, so it can still prepare the views that
    // targetFn and triggerFn return.
    step.onStart();
    resolveObjects(step);
    if (step.text.empty())
        step.text = game.lang->t("tutorial." + id, step.textParams);

    const Promise<> displayed = game.ui->showTutorial(step);
    // One step may be shown on several targets in turn. It is done from the first.
    if (*step.complete || *step.completeRemote)
        displayed.then(this, [this, id] {
            // The step may have been completed since it was shown, for example on an earlier
            // target.
            if (!isComplete(id))
                complete(id);
        });
    Promise<> ended = game.ui->tutorial->promise();
    // A skipped step rejects and is hidden here. The caller gets the promise from before this
    // handler, so it sees the rejection and does not wait for the hiding.
    if (*step.skipAutoHide)
        ended.otherwise(this, [this] { hide(); });
    return ended;
}

Promise<> MiniGameTutorial::hide()
{
    return game.ui->hideTutorial();
}

std::function<Promise<>()> MiniGameTutorial::triggerFn(std::string id, TutorialOptions options)
{
    // The captured id and options are copied on each call, so the function can be called
    // repeatedly. It holds a bare pointer to this controller and must not outlive it.
    return [this, id = std::move(id), options = std::move(options)] { return trigger(id, options); };
}

std::function<Promise<>()> MiniGameTutorial::showFn(std::string id, TutorialOptions options)
{
    return [this, id = std::move(id), options = std::move(options)] { return show(id, options); };
}

} // namespace fc::minigames
