/*
 * Drives the views that come and go around the game's screens: splash, plain background, loading
 * modal, tutorial, messages, toasts, popups and the rating prompt. The splash, loading modal and
 * tutorial are built by the theme on first use and kept in members for the next showing, while
 * messages, toasts and popup dialogs are built for each call. Hiding is often delayed or animated,
 * so a later call can overtake an earlier one; the code cancels the pending tween or compares
 * promises to keep the newer state. Toasts and pending popups are queued by chaining each one to
 * the promise of the one before.
 */
#include "foundation/localization/Lang.h"
#include "foundation/log/Log.h"
#include "foundation/promise/DelayTween.h"
#include "foundation/utils/StringUtils.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameDisplay.h"
#include "minigames/MiniGameErrors.h"
#include "minigames/MiniGameUI.h"
#include "minigames/member/Member.h"
#include "minigames/member/MiniGameMember.h"
#include "minigames/view/VMiniGameDisplayRoot.h"
#include "minigames/view/dialogs/VMiniGameDialogMessage.h"
#include "minigames/view/misc/VMiniGameHomeScreen.h"
#include "minigames/view/misc/VMiniGameLoading.h"
#include "minigames/view/misc/VMiniGameNetworkDisplay.h"
#include "minigames/view/misc/VMiniGameNotification.h"
#include "minigames/view/misc/VMiniGameSplashScreen.h"
#include "minigames/view/misc/VMiniGameTutorial.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "platform/runtime/Url.h"
#include "platform/runtime/tween/Tween.h"
#include "platform/scene/Stage.h"
#include "ui/controls/Button.h"
#include "ui/text/Text.h"

namespace fc::minigames {

namespace {

Log& logger = Log::named("minigames.MiniGameUI");

// Anything not above zero counts as not given: with a fallback of 400, a size of 250 stays 250,
// while 0 or -5 becomes 400.
double sizeOr(const Value& size, double fallback)
{
    return size.toNumber() > 0 ? size.toNumber() : fallback;
}

} // namespace

std::string MiniGameUI::splashLabel() const
{
    // Build 12 with hash "ab" reads "Version: 12 (ab)"; without a hash the brackets are left out
    // too.
    return "Version: " + numberText(game.build) + (game.buildHash.empty() ? "" : " (" + game.buildHash + ")");
}

void MiniGameUI::showSplash(const std::string& text)
{
    logger.info("showSplash:", text);
    if (!splash_)
        splash_ = theme().createSplashScreen();
    // A hide that is still waiting would take away the splash being shown here. Emptying the
    // member also lets the next hideSplash schedule a new one.
    if (splashHide_)
        std::exchange(splashHide_, {})->kill();
    splash_->showLabel(splashLabel());
    splash_->resize(game.external.device()->getWidth(), game.external.device()->getHeight());
    // When the splash is already on stage, a further call only changes its label, size and
    // content. It joins the stage and starts following the stage's size once per showing.
    if (!splash_->parent()) {
        splashResize_ = game.display->signalResizedStage.add(
            this, [this](double width, double height) { splash_->resize(width, height); });
        // Under whatever alert is already open.
        game.stage.overlay().addChildAt(splash_, 0);
    }
    if (text.empty())
        splash_->showLoading();
    else
        splash_->showText(text);
}

void MiniGameUI::progressSplash(double progress)
{
    // Progress that arrives before the first showSplash is dropped.
    if (splash_)
        splash_->showProgress(progress);
}

void MiniGameUI::hideSplash(bool now)
{
    logger.info("hideSplash");
    const bool onStage = splash_ && splash_->parent();
    // Removal goes through a delayed call even with `now`, so a showSplash that comes before it
    // fires keeps the splash on stage. While one hide is waiting, a second call only logs the
    // warning and does not hasten the first.
    if (onStage && !splashHide_)
        splashHide_ = Tween::delayedCall(this, now ? 0 : 0.01, [this] { removeSplash(); });
    else
        logger.warn("hideSplash: didn't hide", splashHide_ != nullptr, splash_ != nullptr, onStage);
}

void MiniGameUI::removeSplash()
{
    // The member must be emptied even when this runs from the tween itself, or the next hideSplash
    // would think that a hide is still waiting and do nothing.
    if (splashHide_)
        std::exchange(splashHide_, {})->kill();
    if (!splash_ || !splash_->parent())
        return;
    // The splash is only detached and stays in its member for reuse. Its resize subscription ends
    // here, and showSplash makes a new one when it puts the view back.
    splashResize_.cancel();
    splash_->removeFromParent();
    logger.info("hideSplash: complete");
}

void MiniGameUI::showSimpleBackground()
{
    if (simpleBackground_)
        return;
    simpleBackground_ = root().layerViews->addChild(theme().createSimpleBackground());
    fillDisplay(*simpleBackground_);
}

void MiniGameUI::hideSimpleBackground()
{
    // The member is emptied, so a later showSimpleBackground builds a new view instead of
    // returning early.
    if (simpleBackground_)
        std::exchange(simpleBackground_, {})->removeFromParent(true);
}

void MiniGameUI::showLoadingModal()
{
    if (!loadingModal_)
        loadingModal_ = root().layerModal->addChild(theme().createLoadingModal());
    // Renewed at each showing, because hideLoadingModal cancels it while the view itself is kept.
    loadingModalResize_ = fillDisplay(*loadingModal_);
    loadingModal_->show();
}

void MiniGameUI::hideLoadingModal()
{
    // Showings that are still waiting go as well, or the modal could appear after the operation
    // has ended. This drops those of every operation: if two start together with a delay of 1
    // second and one ends after 0.5, neither brings up the modal.
    loadingModalDelays_.dropCallbacks();
    loadingModalResize_.cancel();
    if (loadingModal_)
        loadingModal_->hide();
}

void MiniGameUI::coverWhilePending(const Promise<>& promise, double seconds)
{
    // The delay belongs to `loadingModalDelays_` and not to `this`, so that hideLoadingModal can
    // drop it without touching the controller's other callbacks. A promise that settles before the
    // delay is over therefore never shows the modal. Zero or less shows it at once.
    if (seconds > 0)
        Tween::delayedCall(&loadingModalDelays_, seconds, [this] { showLoadingModal(); });
    else
        showLoadingModal();
    promise.after(this, [this] { hideLoadingModal(); });
}

Promise<> MiniGameUI::showTutorial(const TutorialOptions& options)
{
    // The Back handlers stay off through all steps of the tutorial, until hideTutorial turns them
    // on again.
    back.enabled = false;
    if (!tutorial) {
        tutorial = root().layerTutorial->addChild(theme().createTutorial());
        // A new view must start hidden, or the check below would take it for a step already on
        // screen and play the change instead of the entrance.
        tutorial->setVisible(false);
    }
    const bool wasVisible = tutorial->visible();
    if (wasVisible)
        tutorial->cleanup();
    tutorial->setup(options);
    tutorialResize_ = fillDisplay(*tutorial);
    // The step is recognised by its promise, taken after `setup`. If another step has replaced it
    // during the animation, this call resolves without `onShow`, which would by then act on the
    // newer step.
    return delayTween(wasVisible ? tutorial->playChange() : tutorial->playShow())
        .then(this, [this, step = tutorial->promise()] {
            return step == tutorial->promise() ? tutorial->onShow() : resolved();
        });
}

Promise<> MiniGameUI::hideTutorial()
{
    // Done before the early return, so that Back works again even when no tutorial is visible.
    back.enabled = true;
    if (!tutorial || !tutorial->visible())
        return resolved();
    tutorialResize_.cancel();
    return delayTween(tutorial->playHide()).then(this, [this, step = tutorial->promise()] {
        // The next step may have been shown meanwhile.
        if (step == tutorial->promise())
            tutorial->cleanup();
    });
}

std::shared_ptr<VMiniGameDialog> MiniGameUI::showRawMessage(const std::string& text, const std::string& title)
{
    const auto dialog = theme().createDialogMessage();
    dialog->name = "message";
    dialog->classNames.push_back("small");
    dialog->showTitle(title);
    dialog->message->setText(text);
    // Comes after the title and the text, so that the dialog is sized with its content in place.
    theme().dialogAutoSize(*dialog);

    VMiniGameDialog& shown = *root().addChild(dialog);
    // The first call centres the dialog at once, and later ones keep it centred: on a display 800
    // wide, a dialog 300 wide gets x = 250.
    followDisplay(&shown, [&shown](double width, double height) {
        shown.setPosition(half(width - shown.w()), half(height - shown.h()));
    });
    // Listeners hear of the closing before the dialog leaves the display. The handler is held by
    // the dialog itself, so it captures a plain reference; a shared pointer would make the dialog
    // keep itself alive.
    shown.closeFn = {&shown, [&shown] {
                         shown.signalClosed.dispatch();
                         shown.removeFromParent(true);
                     }};
    return dialog;
}

std::shared_ptr<VMiniGameDialog> MiniGameUI::showError(const Err& error, const std::string& text)
{
    // The caller's text comes first, followed by the message worked out from the error.
    return showRawMessage(StringUtils::joinSentences(text, game.errors->formatErrorMessage(error)),
                          game.lang->st("Error", "lib.error.title"));
}

void MiniGameUI::showNetworkError()
{
    // The member doubles as the "already playing" mark, so a burst of network errors shows a
    // single display.
    if (networkDisplay_)
        return logger.debug("showPendingNetwork: already playing");
    // An error can arrive before the display has a root, and then there is no layer to put it on.
    if (!game.display->root)
        return;
    networkDisplay_ = theme().createNetworkDisplay();
    networkDisplay_->centerPivot();
    root().layerModal->addChild(networkDisplay_);
    followDisplay(networkDisplay_.get(),
                  [this](double width, double height) { networkDisplay_->position(width, height); });
    // Emptying the member as the view is removed lets the next network error play again.
    networkDisplay_->play().then(this, [this] { std::exchange(networkDisplay_, {})->removeFromParent(true); });
}

void MiniGameUI::showNotification(const std::string& text, std::shared_ptr<scene::DisplayObject> icon)
{
    const auto toast = theme().createNotification(text, std::move(icon));
    const auto play = [this, toast] {
        // The width is read when the toast's turn comes, not when it is queued, so a display
        // resized in the meantime is respected.
        toast->setW(width());
        return delayTween(root().layerModal->addChild(toast)->play());
    };
    // The member holds the tail of the queue. Removal is part of that tail, so the next toast
    // starts only after this one has been taken off the layer.
    notifications_ = notifications_.then(this, play).after(this, [toast] { toast->removeFromParent(true); });
}

Promise<> MiniGameUI::showPendingPopups()
{
    Promise<> last;
    // Each popup is captured by value because the lists are gone by the time its turn comes.
    // `after` goes on whichever way the previous popup ended. The view count is checked at that
    // turn, so an id present in both lists with `views` 1 is shown once.
    for (const auto& popups : {game.member->me->popups, game.config["popups"].list()})
        for (const Value& popup : popups)
            last = last.after(this, [this, popup] { return showPopup(popup); });
    return last;
}

Promise<> MiniGameUI::showPopup(const Value& popup)
{
    logger.info("showPopup:", popup);
    if (!popup["id"].truthy()) {
        logger.error("showPopup: no id");
        return resolved();
    }
    Value& timesShown = game.member->getMemberData().slot("popupsViewed").slot(popup["id"].toText());
    // Without a positive `views` the limit is infinite. With `views` 2, counts of 0 and 1 let the
    // popup through and 2 stops it.
    if (timesShown.toInt() >= sizeOr(popup["views"], infinity)) {
        logger.info("showPopup: already seen");
        return resolved();
    }
    // The web view opens only web pages. A page that is refused is not seen, so it does not count as a view.
    const bool webView = popup["type"] == "webview";
    if (webView && !Url::isWeb(popup["url"].text())) {
        logger.warn("showPopup: not a web address");
        return resolved();
    }
    // Counted and saved before the popup opens, so it counts as seen even if the game is left
    // while it is open. A missing count starts from 0.
    timesShown = timesShown.numberOr(0) + 1;
    game.save();

    if (!webView)
        return showPopupDialog(popup);
    return game.external.device()->showWebView(popup["url"].text(), popup["width"].toInt(), popup["height"].toInt());
}

Promise<> MiniGameUI::showPopupDialog(const Value& popup)
{
    const auto dialog = theme().createDialogPopup();
    dialog->name = "popup";
    dialog->title->setText(popup["title"].textOr());
    // As an alert's: a popup without a title gives its room to the message.
    dialog->title->setVisible(!dialog->title->text().empty());
    dialog->message->setText(popup["message"].textOr());
    if (popup["button"].truthy()) {
        const auto button = theme().createButtonMain(popup["button"].toText());
        button->name = "open";
        button->setW(sizeOr(popup["buttonWidth"], 200));
        // Without a `url` the button gets no click handler here.
        if (popup["url"].truthy())
            button->click = {this, [this, url = popup["url"].toText()] { game.goUrl(url); }};
        button->enableSecureClick();
        dialog->addButton(button);
    }
    dialog->resize(sizeOr(popup["width"], 400), sizeOr(popup["height"], 300));
    // The promise of showDialog only tells that the dialog has slid in. Returning the dialog's own
    // makes showPendingPopups wait for its outcome before the next popup.
    showDialog(dialog, true);
    return dialog->promise();
}

Promise<std::optional<multiplatform::RatingAPI::Choice>> MiniGameUI::showRating(bool force)
{
    using Choice = multiplatform::RatingAPI::Choice;
    auto* rating = game.external.rating();
    // `force` skips the `canRate` check but not the one for a missing service. Both refusals give
    // an empty optional, which callers can tell from a choice the player made.
    if (!rating || !(force || rating->canRate()))
        return {};
    const Lang& lang = *game.lang;
    return rating
        ->show({lang.t("lib.rating.title"), lang.t("lib.rating.text"), lang.t("lib.rating.rate"),
                lang.t("lib.rating.later"), lang.t("lib.rating.never")})
        .then(this, [](Choice choice) { return std::optional(choice); });
}

} // namespace fc::minigames
