#pragma once

#include "game/model/city/Currency.h"
#include "game/view/theme/ScaleGrids.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "ui/Spacing.h"

namespace fc::ui {
class Image;
template <class Item>
class InfiniteList;
} // namespace fc::ui

namespace fc::game {

class CMain;

/// The game's look: its fonts, spacings, dialog sizes, skin and colours, and the factories of its own widgets.
class Theme : public minigames::MiniGameTheme {
public:
    /// An affordable price or a bonus; an unmet requirement; the junior tag; the player's own entry in a list.
    static constexpr scene::Color colorBonus = 0xA0E30A;
    static constexpr scene::Color colorLocked = 0xD56A00;
    static constexpr scene::Color colorJunior = 0xFECD06;
    static constexpr scene::Color colorMe = 0xFECD06;
    /// A store that is full, or an allowance that is used up.
    static constexpr scene::Color colorAlert = 0xFF0000;
    /// The colour words that end the textures' names: of a player's card for a post such as "DM", and of a row's
    /// background for an attribute such as "attack".
    static std::string postColor(std::string_view post);
    static std::string attributeColor(std::string_view attribute);

    /// Registers the game's modifier, which the theme needs, and builds the theme.
    static std::shared_ptr<Theme> create(CMain& cmain, const std::string& lang);
    Theme(CMain& cmain, std::string lang);

    void init() override;
    void initAllAssets() override;

    /// A picture of an atlas, by its name.
    Texture texture(const std::string& name, const std::string& atlas = "ui") const;
    Texture currencyIcon(Currency::Kind kind) const
    {
        return texture(std::string("icons/icon_") + Currency::name(kind));
    }
    /// An image of the "ui" atlas: `createImage("inset_background", ScaleGrids::inset)`.
    std::shared_ptr<ui::Image> createImage(const std::string& name, std::optional<Rect> grid = {}) const;

    /// "3 - 1", in plain digits in every language.
    static std::string getScoreText(int scoreDom, int scoreExt);

    /// Without a picture for `down`, the one for `up` is darkened.
    std::shared_ptr<ui::Button> createButtonImage(const Texture& up, const Texture& down = {});
    std::shared_ptr<ui::Button> createButtonBack() { return createButtonPair("buttons/button_back"); }
    std::shared_ptr<ui::Button> createButtonHome() { return createButtonPair("buttons/button_home"); }
    std::shared_ptr<ui::Button> createButtonClose() override { return createButtonPair("buttons/button_close"); }
    std::shared_ptr<ui::Button> createButtonLeft() { return createButtonImage(texture("buttons/arrow_left")); }
    std::shared_ptr<ui::Button> createButtonRight() { return createButtonImage(texture("buttons/arrow_right")); }
    std::shared_ptr<ui::Button> createButtonAction(const std::string& action, const std::string& text = {});
    std::shared_ptr<ui::Button> createButtonMenu(const Texture& icon);
    /// The text stays on the button, hidden.
    std::shared_ptr<ui::Button> createButtonLateralMenu(const std::string& text, const Texture& icon);
    std::shared_ptr<ui::Button> createButtonStadium(const std::string& text = {}, const Texture& icon = {});
    /// The colour is "blue", "green", "darkgreen", "red", "orange" or "yellow".
    std::shared_ptr<ui::Button> createButtonColor(const std::string& color, const std::string& text = {},
                                                  const Texture& icon = {});

    /// Gives a wide button a tag at its right end, which stays in place whatever its text.
    void addTag(ui::Button& button, const Texture& icon);

    /// A list of rows that are each made from the game root and a copy of `arguments`, such as the page's callbacks.
    template <class Row, class... Arguments>
    auto createInfiniteList(double itemHeight = 80, double itemSpacing = 14, Arguments... arguments)
    {
        const auto createRow = [&root = cmain, arguments...] { return std::make_shared<Row>(root, arguments...); };
        return std::make_shared<ui::InfiniteList<typename Row::Item>>(createRow, itemHeight, itemSpacing);
    }

    Object createTextInputBackground() override;
    std::shared_ptr<ui::Button> createTextInputClearButton() override;
    std::shared_ptr<ui::ProgressBar> createProgressBar() override;
    std::shared_ptr<ui::Slider> createSlider() override;
    std::shared_ptr<minigames::VMiniGameLoading> createLoadingModal() override;
    std::shared_ptr<minigames::VMiniGameTutorial> createTutorial() override;

    std::shared_ptr<minigames::VMiniGamePaymentDialog> createPaymentDialog() override;
    std::shared_ptr<minigames::VMiniGamePaymentItemRenderer> createPaymentItem() override;
    std::shared_ptr<minigames::VMiniGameGuildRequest> createGuildRequestItem() override;
    ChatItemFactory getChatItemFactory(const minigames::MiniGameChatItem& item) override;

    CMain& cmain;

    std::string fontMain = "oswald_40";
    /// The system font for the characters that the main font lacks.
    std::string fontFallback = "Arial";

    ui::TextSettings distanceFieldSettings;
    /// Dark, for light backgrounds.
    ui::TextSettings distanceFieldSettingsBlack;
    ui::TextSettings textSettingsSmall;
    ui::TextSettings textSettingsBitmap;
    ui::TextSettings textSettingsBig;
    ui::TextSettings textSettingsBigger;

    ui::Spacing defaultSpacing;
    ui::Spacing uiSpacing;
    ui::Spacing headerSpacing;
    ui::Spacing pageSpacing;
    ui::Spacing dialogSpacing;
    ui::Spacing itemSpacing;

protected:
    void configure() override;
    ui::TextSettings createTextDefaultSettings() override { return textSettings(32, 36); }
    std::shared_ptr<minigames::VMiniGameTutorial> createTutorialInstance() override;
    Object createTutorialArrow() override;
    std::shared_ptr<minigames::VMiniGameChatItem> createChatMessage() override;
    std::shared_ptr<minigames::VMiniGameChatItem> createChatEvent() override;

private:
    void configureSplash();
    void configureTexts();
    void configureSpacings();
    void configureDialogs();
    ui::TextSettings textSettings(double size, int height, scene::Color color = scene::white,
                                  scene::Color shadow = scene::black) const;
    /// The pictures whose names are the stem followed by "_up" and "_down".
    std::shared_ptr<ui::Button> createButtonPair(const std::string& stem);
    ui::ButtonSettings skinned(const std::string& stem, const Rect& grid, const Texture& selected = {}) const;
    void addTrack(ui::ProgressBar& bar) const;
};

} // namespace fc::game
