#pragma once

#include "minigames/view/settings/MiniGameDialogSettings.h"
#include "platform/runtime/Lifetime.h"
#include "platform/runtime/Value.h"
#include "ui/containers/CalloutSettings.h"
#include "ui/controls/ButtonSettings.h"
#include "ui/controls/SelectSettings.h"
#include "ui/text/IconLabelSettings.h"
#include "ui/text/InputSettings.h"

#include <functional>
#include <map>

namespace fc::scene {
class DisplayObject;
}
namespace fc::multiplatform {
struct PaymentItem;
}
namespace fc::ui {
class Button;
class ButtonToggle;
class Callout;
class Container;
class IconLabel;
class Image;
class Input;
template <class Item>
class InfiniteContainerItemText;
template <class Item>
class InputAutoComplete;
class ProgressBar;
class ProgressCircle;
class Select;
class SelectOption;
class Slider;
class Text;
class TextArea;
class ToggleSwitch;
} // namespace fc::ui

namespace fc::minigames {

struct FacebookRequest;
struct MiniGameInboxRecipient;
class MiniGame;
class MiniGameChatItem;
class MiniGameInboxMessage;
class MiniGameThemeModifier;
class VMiniGameChat;
class VMiniGameChatItem;
class VMiniGameCurrency;
class VMiniGameDialog;
class VMiniGameDialogAlert;
class VMiniGameDialogConfirm;
class VMiniGameDialogMessage;
class VMiniGameDialogPopup;
class VMiniGameFacebookFriendItemRenderer;
class VMiniGameFacebookFriendsDialog;
class VMiniGameFacebookPicture;
class VMiniGameFacebookRankingItemRenderer;
class VMiniGameFacebookRequestItemRenderer;
class VMiniGameFacebookRequestsDialog;
class VMiniGameFacebookShareDialog;
class VMiniGameGuildEdit;
class VMiniGameGuildMemberEdit;
class VMiniGameGuildRequest;
class VMiniGameGuildRequestList;
class VMiniGameHomeScreen;
class VMiniGameInbox;
class VMiniGameInboxItem;
class VMiniGameInboxMessage;
class VMiniGameInboxWrite;
class VMiniGameLinkDialog;
class VMiniGameLoading;
class VMiniGameNetworkDisplay;
class VMiniGameNotification;
class VMiniGameOptionsDialog;
class VMiniGameOptionsGroup;
class VMiniGamePaymentDialog;
class VMiniGamePaymentItemRenderer;
class VMiniGameSplashScreen;
class VMiniGameTutorial;

/// The one source of the game's look: it holds the default settings, and every view has it build its widgets.
///
/// A theme comes to life in three steps. make() constructs it and calls configure(), after which the splash, texts,
/// icon labels and text areas can be built. Once the interface assets are there, init() completes the records that
/// need textures; the other factories throw before that.
class MiniGameTheme : public Lifetime {
public:
    using Object = std::shared_ptr<scene::DisplayObject>;
    using Texture = scene::Texture;

    /// An entry of `dialogSizes`. A class name without an entry leaves the choice to the names before it.
    struct DialogSize {
        double width = 0;
        double height = 0;
        bool wholeStage = false;
    };

    /// Makes one kind of chat row. Rows are reused among the items whose factories name the same kind.
    struct ChatItemFactory {
        std::string kind;
        std::function<std::shared_ptr<VMiniGameChatItem>()> create;
    };

    template <class Theme = MiniGameTheme, class Game>
    static std::shared_ptr<Theme> make(Game& game, const std::string& lang)
    {
        auto theme = std::make_shared<Theme>(game, lang);
        static_cast<MiniGameTheme&>(*theme).configure();
        return theme;
    }

    MiniGameTheme(MiniGame& game, std::string lang);
    MiniGameTheme(const MiniGameTheme&) = delete;
    MiniGameTheme& operator=(const MiniGameTheme&) = delete;
    virtual ~MiniGameTheme() = default;

    virtual void init();
    void initModifiers();
    virtual void initAllAssets() {}

    /// The size of the display, in design units.
    int width() const;
    int height() const;

    // Widgets. An empty text adds no label, and an empty texture no icon.

    std::shared_ptr<ui::Text> createText() { return createText(textSettingsDefault); }
    virtual std::shared_ptr<ui::Text> createText(const ui::TextSettings& settings);
    virtual std::shared_ptr<ui::IconLabel> createIconLabel(Object icon = {}, const std::string& text = {},
                                                           const ui::IconLabelSettings* settings = nullptr);
    std::shared_ptr<ui::IconLabel> createIconLabelImage(const Texture& texture = {}, const std::string& text = {},
                                                        const ui::IconLabelSettings* settings = nullptr);
    virtual std::shared_ptr<ui::Button> createButton(const std::string& text = {}, const Texture& icon = {});
    virtual std::shared_ptr<ui::Button> createButtonMain(const std::string& text = {}, const Texture& icon = {});
    virtual std::shared_ptr<ui::Button> createButtonCancel(const std::string& text = {}, const Texture& icon = {});
    virtual std::shared_ptr<ui::Button> createButtonCheck();
    virtual std::shared_ptr<ui::Button> createButtonClose();
    virtual std::shared_ptr<ui::ButtonToggle> createButtonToggle(const std::string& textUnSelected = {},
                                                                 const std::string& textSelected = {},
                                                                 Texture textureUnChecked = {},
                                                                 Texture textureChecked = {});
    /// Overwrites the measures. A background or a label is only added when the button has none.
    virtual void applyButtonSettings(ui::Button& target, const ui::ButtonSettings& settings,
                                     const std::string& text = {}, const Texture& icon = {});
    virtual std::shared_ptr<ui::Select> createSelect(const ui::SelectSettings* settings = nullptr);
    virtual std::shared_ptr<ui::SelectOption> createSelectOption(ui::Select& select,
                                                                 const ui::ButtonSettings* settings = nullptr);
    /// A side of 0 is the record's.
    virtual std::shared_ptr<ui::Input> createTextInput(int width = 0, int height = 0);
    virtual std::shared_ptr<ui::TextArea> createTextArea(int width = 0, int height = 0);
    virtual Object createTextInputBackground();
    virtual Object createTextAreaBackground() { return createTextInputBackground(); }
    virtual std::shared_ptr<ui::Button> createTextInputClearButton() { return createButtonClose(); }
    virtual std::shared_ptr<ui::InputAutoComplete<Value>>
    createAutoComplete(std::function<std::string(const Value&)> labelProvider = {});
    virtual std::shared_ptr<ui::ProgressBar> createProgressBar();
    virtual std::shared_ptr<ui::ProgressCircle> createProgressCircle();
    virtual std::shared_ptr<ui::Slider> createSlider();
    virtual std::shared_ptr<ui::ToggleSwitch> createToggleSwitch();
    virtual std::shared_ptr<ui::Callout> createCallout(const std::string& text = {},
                                                       const ui::CalloutSettings* settings = nullptr);

    // Dialogs

    /// Makes any kind of dialog, neither sized nor shown.
    template <class Dialog>
    std::shared_ptr<Dialog> createDialog(const MiniGameDialogSettings* settings = nullptr)
    {
        auto dialog = std::make_shared<Dialog>();
        dressDialog(*dialog, settings ? *settings : dialogSettings);
        return dialog;
    }
    /// A titled dialog around the view, sized by the class name.
    std::shared_ptr<VMiniGameDialog> createDialogWithView(const std::string& className, const std::string& title,
                                                          std::shared_ptr<ui::Container> view);
    /// Gives a new dialog its standard parts, and has it build its own.
    virtual void dressDialog(VMiniGameDialog& dialog, const MiniGameDialogSettings& settings);
    virtual void dialogAutoSize(VMiniGameDialog& dialog);
    virtual Object createDialogOverlay();
    virtual std::shared_ptr<ui::Button> createDialogButtonClose() { return createButtonClose(); }
    virtual std::shared_ptr<VMiniGameDialogMessage> createDialogMessage();
    virtual std::shared_ptr<VMiniGameDialogAlert> createDialogAlert();
    virtual std::shared_ptr<VMiniGameDialogConfirm> createDialogConfirm(std::shared_ptr<ui::IconLabel> price = {});
    virtual std::shared_ptr<VMiniGameDialogPopup> createDialogPopup();
    virtual std::shared_ptr<VMiniGameOptionsDialog> createOptionsDialog();
    virtual std::shared_ptr<ui::Button> createOptionsButton(const std::string& text, const Texture& icon = {});
    virtual std::shared_ptr<VMiniGameOptionsGroup> createOptionsGroup(const std::string& title = {});
    virtual std::shared_ptr<ui::ButtonToggle> createOptionsLinkButtonToggle(const std::string& type);
    virtual std::shared_ptr<VMiniGameLinkDialog> createLinkDialog();

    // Screens and overlays

    virtual std::shared_ptr<VMiniGameSplashScreen> createSplashScreen();
    virtual std::shared_ptr<VMiniGameLoading> createLoadingModal();
    virtual std::shared_ptr<VMiniGameLoading> createLoading();
    virtual std::shared_ptr<VMiniGameNetworkDisplay> createNetworkDisplay();
    virtual std::shared_ptr<VMiniGameNotification> createNotification(const std::string& text, Object icon = {});
    virtual std::shared_ptr<VMiniGameHomeScreen> createHomeScreen();
    virtual std::shared_ptr<VMiniGameHomeScreen> createSimpleBackground();
    virtual std::shared_ptr<VMiniGameTutorial> createTutorial();

    // The shop

    virtual std::shared_ptr<VMiniGamePaymentDialog> createPaymentDialog();
    virtual std::shared_ptr<VMiniGamePaymentItemRenderer> createPaymentItem();
    /// The pictures follow the rows, and the last one repeats.
    virtual Texture getPaymentItemTexture(const multiplatform::PaymentItem& item, int index) const;
    /// Not sized, and its one button does nothing yet.
    virtual std::shared_ptr<VMiniGameDialogMessage> createPaymentCompleteDialog();
    virtual std::shared_ptr<VMiniGameCurrency> createDialogPremium() { return createCurrencyPremium(); }
    virtual std::shared_ptr<VMiniGameCurrency> createCurrencyPremium();

    // Guilds and chat

    virtual std::shared_ptr<VMiniGameGuildEdit> createGuildEdit();
    virtual std::shared_ptr<VMiniGameGuildMemberEdit> createGuildMemberEdit();
    virtual std::shared_ptr<VMiniGameGuildRequestList> createGuildRequestList();
    virtual std::shared_ptr<VMiniGameGuildRequest> createGuildRequestItem();
    virtual std::shared_ptr<VMiniGameChat> createChat();
    virtual ChatItemFactory getChatItemFactory(const MiniGameChatItem& item);

    // The social network

    virtual std::shared_ptr<VMiniGameFacebookPicture> createFacebookPicture();
    virtual std::shared_ptr<VMiniGameFacebookFriendsDialog> createFacebookFriendsDialog();
    virtual std::shared_ptr<VMiniGameFacebookFriendItemRenderer> createFacebookFriendItemRenderer();
    virtual std::shared_ptr<VMiniGameFacebookRequestsDialog> createFacebookRequestsDialog();
    virtual std::shared_ptr<VMiniGameFacebookRequestItemRenderer> createFacebookRequestItemRenderer();
    virtual std::shared_ptr<VMiniGameFacebookRankingItemRenderer> createFacebookRankingItemRenderer();
    virtual std::shared_ptr<VMiniGameFacebookShareDialog> createFacebookShareDialog();
    virtual std::string getFacebookRequestMessage(const FacebookRequest& request) const;
    virtual Texture getFacebookRequestTexture(const std::string& /*type*/) const
    {
        return facebookDefaultPictureTexture;
    }

    // The inbox

    virtual std::shared_ptr<VMiniGameInbox> createInbox();
    virtual std::shared_ptr<VMiniGameInboxMessage> createInboxMessage(const MiniGameInboxMessage& message);
    virtual std::shared_ptr<VMiniGameInboxWrite> createInboxWrite();
    virtual std::shared_ptr<ui::Button> createInboxRecipient(const MiniGameInboxRecipient& recipient);
    virtual void formatInboxItemTitle(ui::Text& title, const MiniGameInboxMessage& message);
    virtual void formatInboxItemFrom(ui::Text& from, const MiniGameInboxMessage& message);
    virtual void formatInboxItemIcon(ui::Image& icon, const MiniGameInboxMessage& message);

    MiniGame& game;
    const std::string lang;
    /// Views align free text to the right when this is set.
    bool isRTL = false;
    const MiniGameThemeModifier* const langModifier;
    const MiniGameThemeModifier* const nativeModifier;

    int gap = 0;
    /// Stands in for an optional picture.
    Texture textureEmpty;

    // The start-up screens. Their pictures are there before any asset is loaded, and any may be empty.
    scene::Color splashScreenBackgroundColor = scene::black;
    Texture backgroundTexture;
    Texture logoTexture;
    Texture brandTexture;
    Texture loadingTexture;
    Texture loadingBarTexture;
    Texture loadingBackgroundTexture;
    scene::TextFormat splashScreenTextFormat;
    ui::ButtonSettings homeScreenButtonSettings;

    ui::TextSettings textSettingsDefault;
    ui::InputSettings textInputSettings;
    ui::InputSettings textAreaSettings;
    ui::IconLabelSettings iconLabelSettings;

    ui::ButtonSettings buttonSettingsBase;
    ui::ButtonSettings buttonSettings;
    ui::ButtonSettings buttonSettingsMain;
    ui::ButtonSettings buttonSettingsCancel;
    ui::ButtonSettings buttonSettingsToggle;
    ui::ButtonSettings buttonSettingsCheck;
    ui::ButtonSettings listItemButtonSettings;
    ui::SelectSettings selectSettings;
    ui::CalloutSettings calloutSettings;

    MiniGameDialogSettings dialogSettings;
    std::map<std::string, DialogSize> dialogSizes;

    bool paymentDialogShowPremium = true;
    int paymentItemHeight = 88;
    int paymentItemSpacing = 4;
    /// One for each row.
    std::vector<Texture> paymentItemTextures;
    ui::ButtonSettings paymentItemButtonSettings;
    ui::TextSettings paymentItemTextSettings;
    ui::TextSettings paymentBonusTextSettings;
    ui::TextSettings paymentPriceTextSettings;

    int facebookFriendItemColumns = 3;
    int facebookFriendItemW = 171;
    int facebookFriendItemH = 80;
    int facebookFriendItemSpacing = 4;
    int facebookRequestItemH = 90;
    int facebookRequestItemSpacing = 4;
    int facebookRankingItemWidth = 140;
    int facebookRankingItemHeight = 80;
    int facebookRankingItemSpacing = 4;
    Texture facebookDefaultPictureTexture;
    /// Without these, the texts take the default settings.
    std::optional<ui::TextSettings> facebookFriendItemTextSettings;
    std::optional<ui::TextSettings> facebookRequestItemTextSettings;
    std::optional<ui::TextSettings> facebookRankingUsernameTextSettings;
    ui::IconLabelSettings facebookRankingScoreIconLabelSettings;

    ui::TextSettings tutorialTextSettings;
    scene::Color tutorialOverlayColor = scene::black;
    double tutorialOverlayAlpha = 0.6;
    int tutorialCornerRadius = 16;

    ui::TextSettings inboxItemFromSettings;
    ui::TextSettings inboxItemTitleSettings;
    ui::TextSettings inboxMessageMembersSettings;
    ui::TextSettings inboxMessageTitleSettings;
    ui::TextSettings inboxMessageDetailsSettings;
    ui::TextSettings inboxMessageTextSettings;

    /// By the type of the account-link service.
    std::map<std::string, Texture> linkServiceIcons;

protected:
    /// Runs the modifiers' create(), then sets the defaults. A subclass calls it first and changes them afterwards.
    virtual void configure();
    virtual ui::TextSettings createTextDefaultSettings();

    virtual std::shared_ptr<ui::Button> createButtonFromSettings(const ui::ButtonSettings& settings,
                                                                 const std::string& text = {},
                                                                 const Texture& icon = {});
    virtual Object createAutoCompleteBackground();
    virtual std::shared_ptr<ui::InfiniteContainerItemText<Value>>
    createAutoCompleteOption(std::function<std::string(const Value&)> labelProvider);
    virtual std::shared_ptr<VMiniGameTutorial> createTutorialInstance();
    virtual Object createTutorialArrow();
    /// Null when the corners are not rounded.
    virtual Object createTutorialCorner();
    virtual std::shared_ptr<ui::Button> createTutorialNextButton();
    /// Puts the member's balance above the dialog; a tap on it opens the shop.
    void addDialogPremium(VMiniGameDialog& dialog);
    virtual std::shared_ptr<VMiniGameChatItem> createChatMessage();
    virtual std::shared_ptr<VMiniGameChatItem> createChatEvent();
    virtual std::shared_ptr<VMiniGameInboxItem> createInboxItem();
    virtual Object createInboxItemBackground();
    virtual Object createInboxMessageHeaderBackground();
    virtual Object createInboxMessageBodyBackground();

private:
    /// The background and the measures, but not the size.
    void applyListItemLook(ui::Button& row);
    std::shared_ptr<ui::Text> createTextAlignedLeft();
    void configureStartScreens();
    void configureControls();
    void configureDialogs();
    void configureCommunity();
    void requireInit() const;
    template <class Dialog>
    std::shared_ptr<Dialog> createDialogWithMessage();
    std::shared_ptr<VMiniGameLoading> createLoadingOn(scene::Color color, double alpha);

    bool initialized_ = false;
    /// Drawn on first use.
    Texture progressCircleBackgroundTexture_;
    Texture progressCircleTexture_;
    Texture tutorialCornerTexture_;
};

} // namespace fc::minigames
