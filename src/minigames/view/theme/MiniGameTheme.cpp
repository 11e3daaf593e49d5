/*
 * Fills the settings records from which the theme's widgets are built. configure() sets measures,
 * fonts and dialog sizes, and init() adds the button backgrounds and the textures that go with
 * them. Many records start as copies of another, so the order of the steps counts: a later change
 * to the source does not reach its copies. The two modifiers get their own turn in each phase.
 */
#include "minigames/view/theme/MiniGameTheme.h"

#include "minigames/MiniGame.h"
#include "minigames/MiniGameDisplay.h"
#include "minigames/view/theme/MiniGameThemeModifier.h"
#include "ui/controls/ButtonBackgroundImage.h"
#include "ui/controls/ButtonBackgroundQuad.h"

// The theme's records. Its factories are in the files beside this one, by subject.
namespace fc::minigames {

namespace {

// Works on a copy, so the caller's record stays as it is. The size is rounded to a whole number:
// 20 with a factor of 0.8 gives 16.
ui::TextSettings alignedLeft(ui::TextSettings settings, double sizeFactor = 1)
{
    settings.horizontalAlign = ui::HAlign::left;
    settings.size = roundHalfUp(settings.size * sizeFactor);
    return settings;
}

// Keeps the measures and texts of the given record and replaces just the background. The source
// record keeps its own background.
ui::ButtonSettings colored(ui::ButtonSettings settings, scene::Color up, scene::Color down, scene::Color disabled,
                           scene::Color selected)
{
    settings.background = std::make_shared<ui::ButtonBackgroundQuad>(up, down, disabled, selected);
    return settings;
}

} // namespace

// getModifier() reads the member lang, as the parameter has been moved from by then. This relies
// on lang being declared before langModifier in the class.
MiniGameTheme::MiniGameTheme(MiniGame& game, std::string language)
    : game(game), lang(std::move(language)), langModifier(getModifier(lang)), nativeModifier(getModifier("native"))
{}

int MiniGameTheme::width() const
{
    return game.display->width;
}

int MiniGameTheme::height() const
{
    return game.display->height;
}

void MiniGameTheme::configure()
{
    // The language modifier runs before the native one, and a null one is skipped. Fields assigned
    // further down replace what create() put in them.
    for (const auto* modifier : {langModifier, nativeModifier})
        if (modifier)
            modifier->create(*this);

    gap = 10;
    configureStartScreens();
    // Has to come before the next three steps, which copy it into their records.
    // configureCommunity() also copies iconLabelSettings, so it must stay behind
    // configureControls().
    textSettingsDefault = createTextDefaultSettings();
    configureControls();
    configureDialogs();
    configureCommunity();

    tutorialTextSettings = textSettingsDefault;
    tutorialTextSettings.color = scene::white;
    tutorialTextSettings.bold = true;
    tutorialTextSettings.size = 30;
    tutorialTextSettings.width = 500;
    tutorialTextSettings.height = 300;
}

// An override reaches every record copied from the default text, since configure() calls this
// before any copy is made. The text inputs set their own font and size instead.
ui::TextSettings MiniGameTheme::createTextDefaultSettings()
{
    ui::TextSettings settings("Arial", 20, scene::black);
    settings.width = 200;
    settings.height = 30;
    return settings;
}

void MiniGameTheme::configureStartScreens()
{
    splashScreenBackgroundColor = 0x333333;
    splashScreenTextFormat = {.font = "Arial", .size = 12, .color = scene::white, .bold = true};
    loadingTexture = Texture::fromColor(32, 32);
    loadingBarTexture = Texture::fromColor(120, 32);
    loadingBackgroundTexture = Texture::fromColor(120, 32, 0x444444);
    homeScreenButtonSettings.w = 400;
}

void MiniGameTheme::configureControls()
{
    textInputSettings = {.textSettings =
                             ui::TextSettings("Arial", 40, scene::white, false, ui::HAlign::left, ui::VAlign::top),
                         .width = 200,
                         .height = 50,
                         .gap = 2};
    textInputSettings.textSettings.autoScale = false;
    textInputSettings.setPadding(2);
    // Set after setPadding(), which would overwrite it. The text area is copied after that, so it
    // differs from the input in its height alone.
    textInputSettings.paddingR = 0;
    textAreaSettings = textInputSettings;
    textAreaSettings.height = 200;

    iconLabelSettings = {.textSettings = textSettingsDefault, .iconAlign = ui::HAlign::right};
    iconLabelSettings.textSettings.setAutoSizeH(true);

    buttonSettingsBase = {
        .paddingL = 10, .paddingR = 10, .gap = 10, .w = 140, .h = 40, .textSettings = textSettingsDefault};
    // The button record has no background at this point; init() replaces it with the finished
    // buttonSettings.
    selectSettings = {
        .buttonSettings = buttonSettingsBase, .optionTextSettings = alignedLeft(textSettingsDefault), .optionGap = 10};

    calloutSettings = {.arrowPadding = 30,
                       .padding = 20,
                       .margin = 10,
                       .minWidth = 70,
                       .minHeight = 20,
                       .textSettings = textSettingsDefault};
    calloutSettings.textSettings.autoFill = true;
    calloutSettings.textSettings.maxWidth = 200;
    calloutSettings.textSettings.maxHeight = 200;
}

void MiniGameTheme::configureDialogs()
{
    dialogSettings = {.layoutGap = 10,
                      .fullscreenMargin = 20,
                      .titleY = 10,
                      .titleSpacing = 10,
                      .titleSettings = alignedLeft(textSettingsDefault),
                      .textSettings = textSettingsDefault,
                      .overlayOpacity = 0.7,
                      .isCloseableOutside = true};
    dialogSettings.titleSettings.bold = true;
    dialogSettings.setPadding(10);

    dialogSizes["small"] = {500, 240};
    // The width and height stay 0 here, as wholeStage decides the size.
    dialogSizes["facebook.friends"] = {.wholeStage = true};
    // A share dialog carries the names "facebook" and "facebook.share". Both are listed with the
    // same size, so either entry gives 560 by 500.
    for (const char* name : {"payment", "facebook", "facebook.requests", "facebook.share", "options", "select"})
        dialogSizes[name] = {560, 500};
}

void MiniGameTheme::configureCommunity()
{
    paymentItemTextSettings = alignedLeft(textSettingsDefault);
    paymentItemTextSettings.bold = true;
    paymentItemTextSettings.size = 32;
    paymentItemTextSettings.width = 300;
    paymentItemTextSettings.height = 32;
    // Copied once the price list's text is complete, so the bonus keeps its bold type, size and
    // height and changes just the width and colour.
    paymentBonusTextSettings = paymentItemTextSettings;
    paymentBonusTextSettings.width = 260;
    paymentBonusTextSettings.color = 0x00DD00;
    paymentPriceTextSettings = textSettingsDefault;
    paymentPriceTextSettings.font = "Arial Black";
    paymentPriceTextSettings.color = scene::black;
    paymentPriceTextSettings.horizontalAlign = ui::HAlign::right;
    paymentPriceTextSettings.size = 40;
    paymentPriceTextSettings.height = 40;

    facebookRankingScoreIconLabelSettings = iconLabelSettings;

    inboxItemFromSettings = inboxMessageTitleSettings = inboxMessageTextSettings = alignedLeft(textSettingsDefault);
    // With the default size of 20, these come to 16 and the details below to 14.
    inboxItemTitleSettings = inboxMessageMembersSettings = alignedLeft(textSettingsDefault, 0.8);
    inboxMessageDetailsSettings = alignedLeft(textSettingsDefault, 0.7);
    // Set after the chained copy above, so the sender and title records do not size themselves
    // vertically with it.
    inboxMessageTextSettings.setAutoSizeV(true);
}

void MiniGameTheme::init()
{
    // Raised before the records are filled, so requireInit() already passes during the rest of
    // this method and in a subclass's code after it.
    initialized_ = true;
    textureEmpty = Texture::fromColor(16, 16, scene::black, 0);

    // The plain record comes first, because the main and cancel buttons copy its measures and then
    // get backgrounds of their own.
    buttonSettings = colored(buttonSettingsBase, 0xCCCCCC, 0x999999, 0xEEEEEE, 0x555555);
    buttonSettingsMain = colored(buttonSettings, 0x00FF00, 0x00AA00, 0x55AA55, 0x00AAAA);
    buttonSettingsCancel = colored(buttonSettings, 0xFF0000, 0xAA0000, 0xAA5555, 0xAAAA00);
    // These copies share one background object with buttonSettings, but their measures are
    // separate. The gap and padding set next thus change list rows alone.
    buttonSettingsToggle = selectSettings.buttonSettings = listItemButtonSettings = buttonSettings;
    listItemButtonSettings.gap = 10;
    listItemButtonSettings.setPadding(10);
    // Built from nothing and not from the base record, so the check has neither its padding nor
    // its size of 140 by 40.
    buttonSettingsCheck = {.background = std::make_shared<ui::ButtonBackgroundImage>(
                               Texture::fromColor(16, 16, 0xFF0000), Texture::fromColor(16, 16, 0x00FF00))};

    // The grid starts at 2 and spans 12 of the 16 pixels, which leaves a border of 2 on each side
    // that is not stretched.
    dialogSettings.texture = {Texture::fromColor(16, 16), Rect{2, 2, 12, 12}};
    // Follows the dialog's texture, which callouts share along with its grid.
    calloutSettings.backgroundTexture = dialogSettings.texture.texture;
    calloutSettings.backgroundScale9Grid = dialogSettings.texture.scale9Grid;

    facebookDefaultPictureTexture = Texture::fromColor(50, 50, 0xC8D4E8);
    // Copied after the gap and padding of list rows are set, so payment rows have them too.
    paymentItemButtonSettings = listItemButtonSettings;
    paymentItemTextures = {Texture::fromColor(100, 86, 0xDDDDDD)};
}

// init() does not call this, so the caller has to. The order is that of configure(): language
// first, then native, whose changes win where both set the same field.
void MiniGameTheme::initModifiers()
{
    for (const auto* modifier : {langModifier, nativeModifier})
        if (modifier)
            modifier->init(*this);
}

// Turns a wrong order of calls into an exception, before a factory reads records that still lack
// their textures.
void MiniGameTheme::requireInit() const
{
    if (!initialized_)
        throw std::logic_error("The theme cannot build this before its init()");
}

} // namespace fc::minigames
