/*
 * Builds the game's look in stages. configure() sets sizes, fonts, spacings and the splash's
 * pictures; init() fetches the atlas pictures for buttons, dialogs and callouts; initAllAssets()
 * adds those of the shop. The create functions then assemble widgets from these settings, and most
 * skinned buttons go through skinned(), which copies buttonSettingsBase and gives the copy a
 * background. Order counts, because settings are copied by value: a later change to a source does
 * not reach the copies already made.
 */
#include "game/view/theme/Theme.h"

#include "game/CMain.h"
#include "game/view/theme/ThemeModifier.h"
#include "game/view/tutorial/VTutorial.h"
#include "game/view/utils/VLoading.h"
#include "minigames/assets/MiniGameAssets.h"
#include "platform/runtime/Bitmap.h"
#include "platform/runtime/Files.h"
#include "ui/controls/Button.h"
#include "ui/controls/ButtonBackgroundImage.h"
#include "ui/controls/ProgressBarScale.h"
#include "ui/controls/Slider.h"
#include "ui/text/Text.h"

namespace fc::game {

namespace {

using Words = std::map<std::string_view, std::string_view>;

// The result is an owned string, so it can be joined into a texture's name and kept. A key that
// the map lacks gives the fallback.
std::string lookUp(const Words& words, std::string_view key, std::string_view fallback)
{
    const auto found = words.find(key);
    return std::string(found == words.end() ? fallback : found->second);
}

// The gap is 20 whatever the padding, so spacings built here differ in their padding alone until a
// caller changes them.
ui::Spacing padded(int padding)
{
    ui::Spacing spacing{.gap = 20};
    spacing.setPadding(padding);
    return spacing;
}

/// The splash is on screen before any asset is loaded, so its pictures are read at once. Themes share them until
/// they reach the GPU, which then holds the only copy: the background alone is eight megabytes.
scene::Texture splashPicture(const std::string& name)
{
    // The weak pointers do not keep a bitmap alive. Once its last user lets go, lock() gives null
    // and the next request decodes the file again.
    static std::map<std::string, std::weak_ptr<const Bitmap>> decoded;
    // A new name gets an empty weak pointer here, so a first request and an expired bitmap take
    // the same path. The reference lets the assignment below update the map's own entry.
    auto& shared = decoded[name];
    std::shared_ptr<const Bitmap> bitmap = shared.lock();
    if (!bitmap) {
        bitmap = std::make_shared<Bitmap>(
            PictureDecoder::installed().decode(Files::read(Files::bundle("splash/" + name + ".png"))));
        // Has to be noted before the return statement moves the pointer away.
        shared = bitmap;
    }
    return scene::Texture::fromBitmap(std::move(bitmap));
}

} // namespace

// A post that the table lacks gets "orange", the same word as "M".
std::string Theme::postColor(std::string_view post)
{
    static const Words colors{{"G", "blue"},   {"D", "green"}, {"DM", "green"},
                              {"M", "orange"}, {"AM", "red"},  {"A", "red"}};
    return lookUp(colors, post, "orange");
}

// The fallback "dark" is a word that none of the listed attributes has, so an unlisted attribute
// stays distinguishable.
std::string Theme::attributeColor(std::string_view attribute)
{
    static const Words colors{{"attack", "yellow"},   {"defense", "green"},       {"post", "blue"},
                              {"position", "purple"}, {"injured", "red"},         {"bestBidder", "blue"},
                              {"maxOffer", "green"},  {"currentOffer", "yellow"}, {"time", "red"}};
    return lookUp(colors, attribute, "dark");
}

std::shared_ptr<Theme> Theme::create(CMain& cmain, const std::string& lang)
{
    // Comes before make(), so that the modifier is already registered while the theme is being
    // built.
    minigames::registerThemeModifier(std::make_shared<ThemeModifierDefault>());
    return make<Theme>(cmain, lang);
}

// The theme keeps a reference to the game root, which must therefore outlive it.
Theme::Theme(CMain& cmain, std::string lang) : MiniGameTheme(cmain, std::move(lang)), cmain(cmain) {}

void Theme::configure()
{
    // The base goes first, so that the values below have the last word. configureTexts() also
    // copies textSettingsDefault, which none of the steps below assigns.
    MiniGameTheme::configure();
    configureSplash();
    // Texts and spacings come before the dialogs, whose settings copy textSettingsBigger and
    // dialogSpacing.paddingT.
    configureTexts();
    configureSpacings();
    configureDialogs();

    // skinned() copies these settings. A change made after init() would reach buttons such as
    // those of createButtonColor(), which call skinned() each time, but not buttonSettings or
    // buttonSettingsMain.
    buttonSettingsBase.w = 200;
    buttonSettingsBase.h = textInputSettings.height = 80;
    buttonSettingsBase.setPadding(10);
    textInputSettings.setPadding(20);
    textAreaSettings.setPadding(20);

    paymentDialogShowPremium = false;
    // The shop's list is horizontal, so this is the width of its cards.
    paymentItemHeight = 251;
    tutorialOverlayAlpha = 0.5;
}

void Theme::configureSplash()
{
    backgroundTexture = splashPicture("background");
    brandTexture = splashPicture("brand");
    loadingBarTexture = splashPicture("bar");
    loadingBackgroundTexture = splashPicture("bar_background");
    // The splash's parts are scaled with its picture, which is 1080 high.
    splashScreenTextFormat.size = 36;
}

// Builds two settings of the same size, box and colour: the returned one in fontMain with a
// shadow, and inside it a fallback in fontFallback. Both font names are read at this moment, so
// they must be chosen before the settings are configured.
ui::TextSettings Theme::textSettings(double size, int height, scene::Color color, scene::Color shadow) const
{
    ui::TextSettings fallback(fontFallback, size, color);
    fallback.width = 200;
    fallback.height = height;

    // The copy is taken before the fallback turns bold, so the main font keeps its weight; the
    // shadow in turn goes to the main settings alone.
    ui::TextSettings settings = fallback;
    settings.font = fontMain;
    settings.style = {scene::TextShadow{.offset = {2, 2}, .color = shadow, .alpha = 0.7}};
    // The system font stands in for the scripts that the bitmap font lacks, Persian above all; bold matches its weight.
    fallback.bold = true;
    settings.fallback = std::make_shared<ui::TextSettings>(fallback);
    return settings;
}

void Theme::configureTexts()
{
    distanceFieldSettings = textSettingsBitmap = textSettingsDefault;
    // Replaces the fallback that came along with the copy: the bitmap settings now fall back to
    // the default ones.
    textSettingsBitmap.fallback = std::make_shared<ui::TextSettings>(textSettingsDefault);
    distanceFieldSettingsBlack = textSettings(32, 36, 0x333333, 0xCCCCCC);
    textSettingsSmall = textSettings(24, 30);
    textSettingsBig = textSettings(44, 50);
    textSettingsBigger = textSettings(50, 60);
    tutorialTextSettings = textSettings(44, 300);
    tutorialTextSettings.width = 500;
}

void Theme::configureSpacings()
{
    // The three are separate copies, so enlarging pageSpacing below leaves the other two at 20 on
    // every side. The page's top padding becomes 20 + 102 = 122, while the dialog's is replaced
    // rather than added to and becomes 90.
    defaultSpacing = uiSpacing = pageSpacing = padded(20);
    headerSpacing = padded(5);
    dialogSpacing = itemSpacing = padded(10);
    // Below the header bar, and below a dialog's title.
    pageSpacing.paddingT += 102;
    dialogSpacing.paddingT = 90;
}

void Theme::configureDialogs()
{
    dialogSettings.titleSettings = textSettingsBigger;
    // Aligns the dialog's own copy, so other users of textSettingsBigger are unaffected.
    dialogSettings.titleSettings.horizontalAlign = ui::HAlign::left;
    dialogSettings.marginL = dialogSettings.marginR = 17;
    dialogSettings.marginT = 15;
    dialogSettings.marginB = 16;
    // Takes the 90 set by configureSpacings(), so that the two paddings agree; change it there.
    dialogSettings.paddingT = dialogSpacing.paddingT;
    dialogSettings.closeOffsetX = -48;
    dialogSettings.closeOffsetY = 48;

    decltype(dialogSizes) sizes{{"default", {1500, 900}},     {"small", {550, 320}},    {"options", {580, 830}},
                                {"username", {550, 480}},     {"video", {550, 380}},    {"payment", {1546, 650}},
                                {"player", {1000, 750}},      {"building", {650, 800}}, {"league.rewards", {670, 650}},
                                {"guilds.member", {650, 500}}};
    // merge() takes over only the entries whose key is not in sizes yet, so the sizes above win.
    // If dialogSizes already had a "default", that entry would stay behind and be dropped by the
    // move below, while a dialog not listed above keeps its earlier size.
    sizes.merge(dialogSizes);
    dialogSizes = std::move(sizes);
}

// Needs the "ui" atlas, from which all the pictures below come, and the sizes from configure(),
// which skinned() copies.
void Theme::init()
{
    MiniGameTheme::init();
    dialogSettings.texture = {texture("dialog_background"), ScaleGrids::dialog};

    buttonSettings = skinned("buttons/button_grey", ScaleGrids::button, texture("buttons/button_grey_selected"));
    // Grey is the one skin made here with a picture for the selected state, which toggles and
    // selects need to show what is chosen.
    buttonSettingsToggle = selectSettings.buttonSettings = buttonSettings;
    // List items take over the background alone; their other button settings stay as they were.
    listItemButtonSettings.background = buttonSettings.background;
    buttonSettingsMain = skinned("buttons/button_green", ScaleGrids::buttonColor);
    buttonSettingsCancel = skinned("buttons/button_red", ScaleGrids::buttonColor);
    buttonSettingsCheck.background = std::make_shared<ui::ButtonBackgroundImage>(
        texture("buttons/check_unchecked"), texture("buttons/check_checked"), texture("buttons/check_disabled"));

    iconLabelSettings.textSettings = textSettingsBitmap;
    iconLabelSettings.textSettings.setAutoSizeH(true);

    calloutSettings.arrowTexture = texture("callout/callout_arrow");
    calloutSettings.arrowOffset = -3;
    calloutSettings.textSettings.maxWidth = 480;
    calloutSettings.backgroundTexture = texture("callout/callout_background");
    calloutSettings.backgroundScale9Grid = ScaleGrids::callout;
}

void Theme::initAllAssets()
{
    MiniGameTheme::initAllAssets();
    // Clearing first keeps a second call from appending the five pictures again. They are numbered
    // from 1 but stored from 0, so "premium_1" is at index 0 and "premium_5" at index 4.
    paymentItemTextures.clear();
    for (int size = 1; size <= 5; ++size)
        paymentItemTextures.push_back(texture("payment/premium_" + std::to_string(size), "ui2"));
}

scene::Texture Theme::texture(const std::string& name, const std::string& atlas) const
{
    // The asset store takes the atlas first and the name second, the reverse of this method. Both
    // are strings, so swapping them would still compile.
    return game.assets->getAtlasTexture(atlas, name);
}

std::shared_ptr<ui::Image> Theme::createImage(const std::string& name, std::optional<Rect> grid) const
{
    return std::make_shared<ui::Image>(ui::ScaleGridTexture{texture(name), grid});
}

std::string Theme::getScoreText(int scoreDom, int scoreExt)
{
    return std::to_string(scoreDom) + " - " + std::to_string(scoreExt);
}

// The stem "buttons/button_red" loads "buttons/button_red_up" and "buttons/button_red_down". The
// empty third picture is the place where buttonSettingsCheck has its disabled one. Each call makes
// a new background, so its grid can be set without touching other buttons.
ui::ButtonSettings Theme::skinned(const std::string& stem, const Rect& grid, const Texture& selected) const
{
    const auto background = std::make_shared<ui::ButtonBackgroundImage>(texture(stem + "_up"), texture(stem + "_down"),
                                                                        Texture(), selected);
    background->setScale9Grid(grid);
    ui::ButtonSettings settings = buttonSettingsBase;
    settings.background = background;
    return settings;
}

// The button does not start from buttonSettingsBase, so it gets neither that size and padding nor
// a label from here.
std::shared_ptr<ui::Button> Theme::createButtonImage(const Texture& up, const Texture& down)
{
    auto button = std::make_shared<ui::Button>();
    button->addBackground(std::make_shared<ui::ButtonBackgroundImage>(up, down));
    return button;
}

std::shared_ptr<ui::Button> Theme::createButtonPair(const std::string& stem)
{
    return createButtonImage(texture(stem + "_up"), texture(stem + "_down"));
}

std::shared_ptr<ui::Button> Theme::createButtonAction(const std::string& action, const std::string& text)
{
    auto button = createButtonPair("actions/" + action);
    if (!text.empty()) {
        // The label has to be there before its text is set, as createButtonPair() adds none. With
        // an empty text no label is added at all.
        button->addLabel(createText());
        button->setTextLabel(text);
    }
    return button;
}

std::shared_ptr<ui::Button> Theme::createButtonMenu(const Texture& icon)
{
    auto button = createButton({}, icon);
    button->centerIcon();
    button->resize(128, 128);
    return button;
}

std::shared_ptr<ui::Button> Theme::createButtonLateralMenu(const std::string& text, const Texture& icon)
{
    constexpr double size = 100;
    auto button = createButton(text, icon);
    // Leaves the icon's place to centerIcon() below instead of to the layout, in which the hidden
    // label also takes part.
    button->iconInLayout = false;
    if (button->label)
        button->label->setVisible(false);
    if (button->icon) {
        // Fits the icon inside the paddings: with 10 on every side, as in buttonSettingsBase, it
        // gets 100 - 10 - 10 = 80 in both directions.
        ui::Spacing::scaleInBounds(*button->icon, size - button->paddingL - button->paddingR,
                                   size - button->paddingT - button->paddingB);
        button->centerIcon();
    }
    button->resize(size, size);
    return button;
}

std::shared_ptr<ui::Button> Theme::createButtonStadium(const std::string& text, const Texture& icon)
{
    return createButtonFromSettings(skinned("header/currency", ScaleGrids::currency), text, icon);
}

// The colour completes the stem, so "blue" needs the pictures "buttons/button_blue_up" and
// "buttons/button_blue_down" in the "ui" atlas.
std::shared_ptr<ui::Button> Theme::createButtonColor(const std::string& color, const std::string& text,
                                                     const Texture& icon)
{
    return createButtonFromSettings(skinned("buttons/button_" + color, ScaleGrids::buttonColor), text, icon);
}

void Theme::addTag(ui::Button& button, const Texture& icon)
{
    // The fixed width of 160 and the alignment to the right keep the icon's place independent of
    // the length of the tag's text.
    const ui::IconLabelSettings settings{
        .textSettings = textSettingsDefault, .iconAlign = ui::HAlign::right, .gap = 6, .width = 160};
    const auto tag = createIconLabelImage(icon, {}, &settings);
    tag->setHorizontalAlign(ui::HAlign::right);
    button.addTag(tag);
}

Theme::Object Theme::createTextInputBackground()
{
    return createImage("input_background", ScaleGrids::input);
}

std::shared_ptr<ui::Button> Theme::createTextInputClearButton()
{
    // Starts from bare settings and not from buttonSettingsBase, whose padding and 200 by 80 size
    // do not suit so small a button.
    return createButtonFromSettings({.w = 40, .h = 40, .textSettings = distanceFieldSettingsBlack}, "X");
}

// Takes the base class, so that progress bars and sliders get the same track.
void Theme::addTrack(ui::ProgressBar& bar) const
{
    bar.addBackground(createImage("progress/progress_background", ScaleGrids::progress));
    bar.addBar(createImage("progress/progress_bar_green", ScaleGrids::progress));
}

std::shared_ptr<ui::ProgressBar> Theme::createProgressBar()
{
    auto bar = std::make_shared<ui::ProgressBarScale>();
    addTrack(*bar);
    bar->addLabel(createText(textSettingsSmall));
    bar->resize(100, 14);
    bar->setProgress(0);
    return bar;
}

std::shared_ptr<ui::Slider> Theme::createSlider()
{
    auto slider = std::make_shared<ui::Slider>();
    addTrack(*slider);
    slider->addCursor(createImage("progress/progress_cursor"));
    slider->setH(30);
    return slider;
}

std::shared_ptr<minigames::VMiniGameLoading> Theme::createLoadingModal()
{
    auto modal = std::make_shared<VLoading>();
    modal->addQuadBackground(scene::black, 0.5);
    modal->addLoading(createImage("loading/loading"));
    modal->addCircle(createImage("loading/loading_circle"));
    return modal;
}

// Adds to what the base assembles; the tutorial's class is chosen separately, in
// createTutorialInstance().
std::shared_ptr<minigames::VMiniGameTutorial> Theme::createTutorial()
{
    auto tutorial = MiniGameTheme::createTutorial();
    tutorial->addTouchCatcher();
    return tutorial;
}

std::shared_ptr<minigames::VMiniGameTutorial> Theme::createTutorialInstance()
{
    return std::make_shared<VTutorial>(cmain);
}

Theme::Object Theme::createTutorialArrow()
{
    // Made without createImage(), which reads the "ui" atlas, because this picture is in "ui2".
    return std::make_shared<ui::Image>(texture("tuto/arrow", "ui2"));
}

} // namespace fc::game
