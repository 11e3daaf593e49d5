/*
 * Puts dialogs and callouts on the layers of the display's root and reports through promises how
 * they end. Dialogs go in through showDialog() and out through removeDialog(), whether the player
 * or the code closes them. Callouts have an entry in callouts_ while they are shown; untie()
 * removes it before the hiding starts, and its absence marks a callout as gone. Key handling
 * starts with setup(), while initDisplay() and initAllAssets() come later and set flags that hold
 * back the keys which depend on them.
 */
#include "minigames/MiniGameUI.h"

#include "display/LogViewer.h"
#include "foundation/log/Log.h"
#include "foundation/promise/DelayTween.h"
#include "foundation/utils/ArrayUtils.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameDisplay.h"
#include "minigames/MiniGameErrors.h"
#include "minigames/boot/MiniGameBoot.h"
#include "minigames/view/VMiniGameDisplayRoot.h"
#include "minigames/view/dialogs/VMiniGameDialogConfirm.h"
#include "minigames/view/dialogs/VMiniGameDialogSelect.h"
#include "minigames/view/dialogs/VMiniGameDialogViewStack.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "platform/runtime/tween/Tween.h"
#include "platform/scene/Host.h"
#include "platform/scene/Stage.h"
#include "ui/containers/Callout.h"
#include "ui/controls/Select.h"
#include "ui/controls/SelectOption.h"
#include "ui/listeners/NextTap.h"
#include "ui/lists/InfiniteList.h"
#include "ui/text/Text.h"

// Dialogs, callouts and keys. The splash, the modal layer and the messages are in MiniGameUIMessages.cpp, and the
// options in MiniGameUIOptions.cpp.
namespace fc::minigames {

namespace {

Log& logger = Log::named("minigames.MiniGameUI");

void fillAlert(VMiniGameDialogAlert& alert, const std::string& text, const std::string& title,
               const std::string& acceptLabel)
{
    alert.isModal = true;
    // Not every alert has a close button. Where there is one, it is hidden to leave the labelled
    // buttons as the choice.
    if (alert.close)
        alert.close->setVisible(false);
    alert.message->setText(text);
    alert.showTitle(title);
    if (!acceptLabel.empty())
        alert.accept->setTextLabel(acceptLabel);
    // The size stays the same: the call is there for the layout, and so comes after the texts and
    // the label are in.
    alert.resize(alert.w(), alert.h());
}

std::shared_ptr<ui::InfiniteList<Value>> createOptionList(MiniGameTheme& theme, ui::Select& select)
{
    // The row factory shares ownership of the select, because rows refer to it and may be created
    // long after this call. The select must therefore already be owned by a shared pointer. The
    // theme is held by reference and has to outlive the list.
    const auto createRow = [&theme, held = std::static_pointer_cast<ui::Select>(select.shared_from_this())] {
        return theme.createSelectOption(*held, &held->settings.buttonSettings);
    };
    auto list = std::make_shared<ui::InfiniteList<Value>>(createRow, theme.buttonSettings.h, select.settings.optionGap);
    list->name = "choices";
    list->setItems(select.values());
    return list;
}

void revealValue(ui::InfiniteList<Value>& list, const ui::Select& select)
{
    // A value that is not among the options has a negative index, and the list then stays as it
    // is, with nothing selected.
    if (const int index = list.indexOf(select.value()); index >= 0) {
        list.setSelectedIndex(index);
        list.centerAt(index);
    }
}

void choose(ui::Select& select, const Value& value)
{
    // The value is set before the signal, so listeners that read the select find the new one.
    select.setValue(value);
    select.signalChanged.dispatch();
}

} // namespace

/// What ties a callout to the controller for as long as it is shown.
struct MiniGameUI::ShownCallout {
    // Weak, so that the entry does not keep a callout alive; untie() sweeps out those that have
    // expired.
    std::weak_ptr<ui::Callout> callout;
    Subscription resize;
    Subscription backHandler;
};

MiniGameUI::MiniGameUI(MiniGame& game) : MiniGameController(game), back(game.stage) {}

MiniGameUI::~MiniGameUI() = default;

MiniGameTheme& MiniGameUI::theme() const
{
    return game.theme();
}

VMiniGameDisplayRoot& MiniGameUI::root() const
{
    return *game.display->root;
}

int MiniGameUI::width() const
{
    return game.display->width;
}

int MiniGameUI::height() const
{
    return game.display->height;
}

Subscription MiniGameUI::followDisplay(Owner owner, std::function<void(double, double)> layOut) const
{
    // The first layout happens at once, so a view does not stay unsized until the next resize. It
    // has to precede the line below, which moves the function away.
    layOut(width(), height());
    return game.display->signalResized.add(std::move(owner), std::move(layOut));
}

Subscription MiniGameUI::fillDisplay(ui::Container& view) const
{
    return followDisplay(&view, [&view](double width, double height) { view.resize(width, height); });
}

void MiniGameUI::setup()
{
    game.stage.signalKeyUp.add(this, [this](scene::KeyEvent& event) { onDebugKeyUp(event); });
}

void MiniGameUI::initDisplay()
{
    // The theme is initialised first, as the overlay created below comes from it.
    theme().init();
    theme().initModifiers();
    root().layerDialogs->addOverlay(theme().createDialogOverlay());
    fillDisplay(*root().layerDialogs);
    displayReady_ = true;
}

void MiniGameUI::initAllAssets()
{
    theme().initAllAssets();
    loaded_ = true;
}

void MiniGameUI::dispose()
{
    removeSplash();
    if (logViewer_)
        std::exchange(logViewer_, {})->dispose();
    back.dropCallbacks();
    loadingModalDelays_.dropCallbacks();
    MiniGameController::dispose();
}

void MiniGameUI::onDebugKeyUp(scene::KeyEvent& event)
{
    if (!event.controlKey || !event.altKey)
        return;
    // Keys arrive from setup() on, perhaps before there is a display or any assets. F therefore
    // waits for the display and O for the assets, while R and L work from the start.
    if (event.keyCode == 'F' && displayReady_) {
        game.display->instance->setShowStats(!game.display->instance->showStats());
        event.stopImmediatePropagation();
        logger.info("onDebugKeyUp: toggled stats");
    } else if (event.keyCode == 'R') {
        logger.info("onDebugKeyUp: reboot");
        game.booter->reboot();
    } else if (event.keyCode == 'L') {
        toggleLogViewer();
    } else if (event.keyCode == 'O' && loaded_) {
        showOptions(true);
    }
}

void MiniGameUI::toggleLogViewer()
{
    // The viewer may have been closed by its own button.
    if (logViewer_ && logViewer_->parent())
        std::exchange(logViewer_, {})->dispose();
    else
        logViewer_ = display::UIContainer::open<display::LogViewer>(game.stage);
}

std::shared_ptr<VMiniGameDialog> MiniGameUI::cachedDialog(std::type_index type, const DialogFactory& construct)
{
    // One dialog is kept for each type. A cached one is cleaned up and reused, and the factory is
    // not called.
    if (const auto cached = dialogs_.find(type); cached != dialogs_.end()) {
        cached->second->cleanup();
        return cached->second;
    }
    // The factory runs before the map is touched, so one that throws leaves no null entry behind.
    return dialogs_[type] = construct();
}

void MiniGameUI::dress(VMiniGameDialog& dialog)
{
    theme().dressDialog(dialog, theme().dialogSettings);
}

Promise<> MiniGameUI::showDialog(const std::shared_ptr<VMiniGameDialog>& dialog, bool disposeOnClose)
{
    // Kept in the dialog because closeFn and hideAllDialogs() read it only when the dialog goes
    // away.
    dialog->settings.disposeOnHide = disposeOnClose;
    // The function captures a plain reference, since a shared pointer stored inside the dialog
    // would make it own itself. It must be set before the back handler below, which uses the same
    // function, so that going back counts as closing by the player.
    dialog->closeFn = {this, [this, &shown = *dialog] { removeDialog(shown, true, shown.settings.disposeOnHide); }};
    dialog->beforeShow();
    dialog->backHandler = back.add(dialog.get(), dialog->closeFn);
    return root().layerDialogs->addView(dialog);
}

Promise<> MiniGameUI::hideDialog(VMiniGameDialog& dialog, bool dispose)
{
    return removeDialog(dialog, false, dispose);
}

Promise<> MiniGameUI::removeDialog(VMiniGameDialog& dialog, bool closed, bool dispose)
{
    // One that is already sliding out keeps the outcome that it was removed with.
    if (!root().layerDialogs->hasView(dialog))
        return resolved();
    // Keeps the dialog alive when the cache drops what may be its last other owner.
    const auto held = std::static_pointer_cast<VMiniGameDialog>(dialog.shared_from_this());
    dialog.wasUserClosed = closed;
    dialog.backHandler.cancel();
    // A disposed dialog must leave the cache, or cachedDialog() would hand it out again.
    if (dispose)
        std::erase_if(dialogs_, [&](const auto& entry) { return entry.second == held; });
    return root().layerDialogs->removeView(held, dispose);
}

void MiniGameUI::hideAllDialogs()
{
    auto& layer = *root().layerDialogs;
    layer.dropCurrent();
    // The loop works on a copy because hiding a dialog changes the layer's views. It runs
    // backwards, from the view added last.
    const auto stacked = layer.views;
    for (auto view = stacked.rbegin(); view != stacked.rend(); ++view)
        if (auto* dialog = dynamic_cast<VMiniGameDialog*>(view->get()))
            hideDialog(*dialog, dialog->settings.disposeOnHide);
    layer.showOverlay(false);
}

Promise<> MiniGameUI::showAlert(const std::string& text, const std::string& title, const std::string& acceptButton)
{
    const auto alert = theme().createDialogAlert();
    fillAlert(*alert, text, title, acceptButton);
    // Copies of a Deferred share one promise, so the copy in the handler can settle it after this
    // function has returned.
    const Deferred<> closed;
    alert->signalClosed.add(this, [closed] { closed.resolve(); });
    showDialog(alert, true);
    return closed.promise();
}

std::shared_ptr<VMiniGameDialog> MiniGameUI::showWarning(const Err& error, const std::string& text,
                                                         const std::string& title)
{
    const auto alert = theme().createDialogAlert();
    // A given text goes on a line of its own above the error's message; without one, the message
    // stands alone.
    fillAlert(*alert, (text.empty() ? "" : text + "\n") + game.errors->formatErrorMessage(error),
              title.empty() ? game.lang->st("Error", "lib.error.title") : title, {});
    showDialog(alert, true);
    return alert;
}

Promise<> MiniGameUI::showConfirm(const std::string& text)
{
    return showConfirm(text, {});
}

Promise<> MiniGameUI::showConfirm(const std::string& text, const ConfirmOptions& options)
{
    const auto confirm = theme().createDialogConfirm(options.price);
    fillAlert(*confirm, text, options.title, options.acceptButton);
    if (!options.rejectButton.empty())
        confirm->reject->setTextLabel(options.rejectButton);
    if (isSet(options.enableDelay)) {
        // The accept button cannot be tapped until the delay is over, which guards against
        // confirming by a hasty tap.
        ui::Button& accept = *confirm->accept;
        accept.setEnabled(false);
        Tween::delayedCall(&accept, options.enableDelay, [&accept] { accept.setEnabled(true); });
    }

    const Deferred<> answer;
    confirm->setup({.confirmFn = {this, [this, answer, &shown = *confirm] {
                                      hideDialog(shown, true);
                                      answer.resolve();
                                  }}});
    // Closing the dialog unconfirmed rejects with CANCELLED, so callers can put the confirmed
    // action in then() and need no test of the answer.
    confirm->signalClosed.add(this, [answer] { answer.reject(Err::CANCELLED); });
    showDialog(confirm, true);
    return answer.promise();
}

Promise<> MiniGameUI::showCallout(const std::shared_ptr<ui::Callout>& callout, bool hideOnNextTap,
                                  const std::shared_ptr<scene::DisplayObject>& nextTapFilter, bool disposeOnHide)
{
    // A callout that is shown again first loses its old ties; otherwise the earlier tap and back
    // handlers could still hide it.
    untie(*callout);
    ShownCallout& shown = callouts_.emplace_back(ShownCallout{callout});
    // A callout that already has a parent stays where it is, so a caller can place it outside the
    // callout layer.
    if (!callout->parent())
        root().layerCallouts->addChild(callout);
    if (!callout->follow())
        shown.resize = followDisplay(callout.get(), [&self = *callout](double, double) { self.reposition(); });
    if (hideOnNextTap) {
        // The callout owns the next tap that leads here, so a weak pointer avoids a cycle. If it
        // is gone by then, removeCallout() receives null and returns.
        const auto hide = [this, weak = shown.callout, disposeOnHide] { removeCallout(weak.lock(), disposeOnHide); };
        callout->nextTap = std::make_unique<ui::NextTap>(game.stage, ui::NextTap::inside({nextTapFilter.get()}));
        callout->nextTap->promise().then(this, hide);
        shown.backHandler = back.add(callout.get(), hide);
    }
    return delayTween(callout->show());
}

bool MiniGameUI::untie(ui::Callout& callout)
{
    callout.nextTap.reset();
    std::erase_if(callouts_, [](const ShownCallout& shown) { return shown.callout.expired(); });
    // The result tells removeCallout() whether the callout was still tied, that is, shown and not
    // yet on its way out.
    const auto shown =
        std::ranges::find(callouts_, &callout, [](const ShownCallout& entry) { return entry.callout.lock().get(); });
    if (shown == callouts_.end())
        return false;
    shown->resize.cancel();
    shown->backHandler.cancel();
    callouts_.erase(shown);
    return true;
}

Promise<> MiniGameUI::removeCallout(const std::shared_ptr<ui::Callout>& callout, bool dispose)
{
    // A second call during the hiding finds no entry and resolves at once, so the callout is
    // removed and disposed of only once.
    if (!callout || !untie(*callout))
        return resolved();
    // The callout keeps its animation, and with it this handler.
    return delayTween(callout->hide()).then(this, [this, weak = std::weak_ptr(callout), dispose] {
        const auto callout = weak.lock();
        const auto shownAgain = [&](const ShownCallout& shown) { return shown.callout.lock() == callout; };
        // If the callout was shown again while it was hiding, it has a new entry and must stay on
        // the stage.
        if (!callout || std::ranges::any_of(callouts_, shownAgain))
            return;
        // Disposal comes last, so listeners to signalRemoved still get an intact callout, already
        // off the stage.
        callout->removeFromParent();
        callout->signalRemoved.dispatch();
        if (dispose)
            callout->dispose();
    });
}

Promise<> MiniGameUI::showSelectDialog(ui::Select& select)
{
    const auto dialog = theme().createDialog<VMiniGameDialogSelect>();
    dialog->addList(createOptionList(theme(), select));
    theme().dialogAutoSize(*dialog);
    // Centring on the value depends on the size of the list, so it follows the sizing.
    revealValue(*dialog->list, select);
    showDialog(dialog, true);
    return dialog->listen(select).then(
        this, [this, &select, alive = Owner(&select), &shown = *dialog](const Value& value) {
            // The choice is applied only after the dialog is hidden, so what listeners to the
            // change open does not compete with it. The select is held by reference, which is why
            // this stage is tied to it through alive.
            return hideDialog(shown, true).then(alive, [&select, value] { choose(select, value); });
        });
}

Promise<> MiniGameUI::showSelectCallout(ui::Select& select)
{
    const auto callout = theme().createCallout();
    const auto list = createOptionList(theme(), select);
    list->resize(500, 800);
    callout->addContent(list);
    callout->setTarget(&select);
    revealValue(*list, select);
    showCallout(callout, true, list);

    const Deferred<> chosen;
    list->signalClick.add(&select, [this, &select, &rows = *list, weak = std::weak_ptr(callout), chosen] {
        // The options may have changed since the list was built, so the clicked value is checked
        // against the current ones.
        if (const auto value = rows.selectedItem(); value && ArrayUtils::contains(select.values(), *value)) {
            // Unlike in the dialog, the choice takes effect before the callout goes. The promise
            // is then resolved with that of the removal. Only a click on a current option settles
            // it here.
            choose(select, *value);
            chosen.resolve(removeCallout(weak.lock()));
        }
    });
    return chosen.promise();
}

} // namespace fc::minigames
