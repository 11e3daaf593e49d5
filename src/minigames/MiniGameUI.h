#pragma once

#include "foundation/promise/Promise.h"
#include "minigames/MiniGameController.h"
#include "minigames/model/BackHandlerStack.h"
#include "multiplatform/rating/RatingAPI.h"
#include "platform/runtime/Callback.h"

#include <map>
#include <typeindex>

namespace fc::inline runtime {
class Tween;
}
namespace fc::scene {
class DisplayObject;
struct KeyEvent;
} // namespace fc::scene
namespace fc::ui {
class Callout;
class Container;
class IconLabel;
class Select;
} // namespace fc::ui

namespace fc::minigames {

class MiniGameTheme;
struct TutorialOptions;
class VMiniGameDialog;
class VMiniGameDisplayRoot;
class VMiniGameHomeScreen;
class VMiniGameLoading;
class VMiniGameNetworkDisplay;
class VMiniGameOptionsDialog;
class VMiniGameSplashScreen;
class VMiniGameTutorial;

/// Puts things on the screen for every other controller: dialogs, callouts, the splash, the loading modal, messages
/// and the options. It also owns the Back key.
class MiniGameUI : public MiniGameController {
public:
    /// An empty text keeps the dialog's own.
    struct ConfirmOptions {
        /// Shown on the accept button.
        std::shared_ptr<ui::IconLabel> price;
        std::string title;
        std::string acceptButton;
        std::string rejectButton;
        /// Seconds for which the accept button stays disabled.
        double enableDelay = 0;
    };

    explicit MiniGameUI(MiniGame& game);
    ~MiniGameUI() override;

    BackHandlerStack back;

    MiniGameTheme& theme() const;
    VMiniGameDisplayRoot& root() const;
    int width() const;
    int height() const;
    /// Calls `layOut` with the display's size, now and whenever that changes.
    Subscription followDisplay(Owner owner, std::function<void(double width, double height)> layOut) const;
    /// Keeps the view as large as the display.
    Subscription fillDisplay(ui::Container& view) const;

    /// The boot calls these three in order: at its very start, with the interface assets, and with all assets.
    void setup();
    virtual void initDisplay();
    virtual void initAllAssets();
    void dispose() override;

    // Dialogs. Their outcome is read from the dialog: its promise and its signals.

    /// The one dialog of the class, made on first use and cleaned up when it is reused. It is not sized.
    template <class Dialog>
    std::shared_ptr<Dialog> getDialog(const std::function<std::shared_ptr<Dialog>()>& construct = {})
    {
        return std::static_pointer_cast<Dialog>(cachedDialog(
            typeid(Dialog), [&] { return construct ? construct() : dressed(std::make_shared<Dialog>()); }));
    }
    /// Fulfils when the dialog has slid in.
    /// The cached dialog as it stands, with the listeners of whoever opened it. Null when there is none.
    template <class Dialog>
    std::shared_ptr<Dialog> findDialog() const
    {
        const auto found = dialogs_.find(typeid(Dialog));
        return found == dialogs_.end() ? nullptr : std::static_pointer_cast<Dialog>(found->second);
    }
    Promise<> showDialog(const std::shared_ptr<VMiniGameDialog>& dialog, bool disposeOnClose);
    /// Closes it as the code does, not as the player does.
    Promise<> hideDialog(VMiniGameDialog& dialog, bool dispose = false);
    virtual Promise<> removeDialog(VMiniGameDialog& dialog, bool closed, bool dispose);
    void hideAllDialogs();

    /// Fulfils when the player has closed it, in whichever way.
    Promise<> showAlert(const std::string& text, const std::string& title = {}, const std::string& acceptButton = {});
    /// Fulfils when the player accepts, and rejects with "cancelled" otherwise.
    Promise<> showConfirm(const std::string& text);
    Promise<> showConfirm(const std::string& text, const ConfirmOptions& options);

    // Callouts and selects

    /// A tap on `nextTapFilter`, or inside it, does not hide the callout.
    Promise<> showCallout(const std::shared_ptr<ui::Callout>& callout, bool hideOnNextTap = true,
                          const std::shared_ptr<scene::DisplayObject>& nextTapFilter = {}, bool disposeOnHide = true);
    Promise<> removeCallout(const std::shared_ptr<ui::Callout>& callout, bool dispose = true);
    /// Rejects with "cancelled" when the player makes no choice.
    Promise<> showSelectDialog(ui::Select& select);
    /// Stays pending when the player makes no choice.
    Promise<> showSelectCallout(ui::Select& select);

    // Start-up

    /// Shows the text, or the loading bar when there is none.
    void showSplash(const std::string& text = {});
    void progressSplash(double progress);
    void hideSplash(bool now = false);
    std::string splashLabel() const;
    void showSimpleBackground();
    void hideSimpleBackground();

    // The loading modal keeps no count: the first operation to end hides it.

    void showLoadingModal();
    void hideLoadingModal();
    /// Shows the modal if the promise is still pending after that many seconds, until it settles.
    template <class T>
    Promise<T> withLoadingModal(Promise<T> promise, double seconds = 1)
    {
        coverWhilePending(promise, seconds);
        return promise;
    }

    // The tutorial overlay

    /// Fulfils when the step is on screen and its `onShow` is done.
    Promise<> showTutorial(const TutorialOptions& options);
    Promise<> hideTutorial();
    std::shared_ptr<VMiniGameTutorial> tutorial;

    // Messages

    /// Stands above every layer, outside the dialog stack, until its close button is tapped.
    std::shared_ptr<VMiniGameDialog> showRawMessage(const std::string& text, const std::string& title = {});
    std::shared_ptr<VMiniGameDialog> showError(const Err& error, const std::string& text = {});
    std::shared_ptr<VMiniGameDialog> showWarning(const Err& error, const std::string& text = {},
                                                 const std::string& title = {});
    void showNetworkError();
    /// Toasts play one after another.
    void showNotification(const std::string& text, std::shared_ptr<scene::DisplayObject> icon = {});

    /// Shows the member's popups and then those of the configuration, one after another.
    Promise<> showPendingPopups();
    Promise<> showPopup(const Value& popup);
    /// The player's choice as the rating service reports it, or nothing when they were not asked.
    Promise<std::optional<multiplatform::RatingAPI::Choice>> showRating(bool force = false);

    // Options

    Promise<> showOptions(bool all = true);
    std::shared_ptr<VMiniGameOptionsDialog> createOptions(bool all = true);

protected:
    virtual void addSaveOptions(VMiniGameOptionsDialog& dialog, bool gamecenter, bool facebook);
    virtual void addLangOptions(VMiniGameOptionsDialog& dialog);
    virtual void addSoundOptions(VMiniGameOptionsDialog& dialog, bool fx = true, bool bg = true);
    virtual void addPushOptions(VMiniGameOptionsDialog& dialog);
    virtual void addMessagingOptions(VMiniGameOptionsDialog& dialog);
    virtual void addSupportOptions(VMiniGameOptionsDialog& dialog, bool support = true, bool facebook = true,
                                   bool forum = true);
    virtual void addLegalOptions(VMiniGameOptionsDialog& dialog);

private:
    using DialogFactory = std::function<std::shared_ptr<VMiniGameDialog>()>;
    struct ShownCallout;

    std::shared_ptr<VMiniGameDialog> cachedDialog(std::type_index type, const DialogFactory& construct);
    void dress(VMiniGameDialog& dialog);
    template <class Dialog>
    std::shared_ptr<Dialog> dressed(std::shared_ptr<Dialog> dialog)
    {
        dress(*dialog);
        return dialog;
    }
    /// Gives whether the callout was shown.
    bool untie(ui::Callout& callout);
    void coverWhilePending(const Promise<>& promise, double seconds);
    void removeSplash();
    Promise<> showPopupDialog(const Value& popup);
    void onDebugKeyUp(scene::KeyEvent& event);
    void toggleLogViewer();

    bool displayReady_ = false;
    bool loaded_ = false;
    std::map<std::type_index, std::shared_ptr<VMiniGameDialog>> dialogs_;
    std::vector<ShownCallout> callouts_;

    std::shared_ptr<VMiniGameSplashScreen> splash_;
    std::shared_ptr<Tween> splashHide_;
    Subscription splashResize_;
    std::shared_ptr<VMiniGameHomeScreen> simpleBackground_;
    std::shared_ptr<VMiniGameLoading> loadingModal_;
    /// Owns the delayed showings of the loading modal, so that all can be dropped at once.
    Lifetime loadingModalDelays_;
    Subscription loadingModalResize_;
    Subscription tutorialResize_;
    std::shared_ptr<VMiniGameNetworkDisplay> networkDisplay_;
    Promise<> notifications_;
    std::shared_ptr<scene::DisplayObject> logViewer_;
};

} // namespace fc::minigames
