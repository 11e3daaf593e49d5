/*
 * Builds what surrounds a game: splash, loading and home screens, the tutorial, the network
 * display and notifications. Optional textures steer the result: without a background texture a
 * plain colour takes its place, and without a logo or brand texture that part is left out. Small
 * helpers supply the tinted quads and loading views that differ only in colour and opacity. The
 * tutorial corners share one texture, which the theme draws on first use and then keeps.
 */
#include "foundation/localization/Lang.h"
#include "minigames/MiniGame.h"
#include "minigames/view/misc/VMiniGameHomeScreen.h"
#include "minigames/view/misc/VMiniGameLoading.h"
#include "minigames/view/misc/VMiniGameNetworkDisplay.h"
#include "minigames/view/misc/VMiniGameNotification.h"
#include "minigames/view/misc/VMiniGameSplashScreen.h"
#include "minigames/view/misc/VMiniGameTutorial.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "ui/controls/Button.h"
#include "ui/display/Image.h"
#include "ui/graphics/TextureGraphics.h"
#include "ui/text/Text.h"

namespace fc::minigames {

namespace {

std::shared_ptr<scene::Quad> veil(scene::Color color, double alpha, double size = 1)
{
    auto quad = std::make_shared<scene::Quad>(size, size, color);
    quad->setAlpha(alpha);
    return quad;
}

/// A dot and three arcs, kept to the wedge that opens upwards from their centre.
scene::Texture noNetworkSymbol()
{
    // The circles are centred on the middle of the bottom edge, at (53, 75), so the picture holds
    // only their upper halves.
    constexpr double halfWidth = 53, height = 75;
    ui::TextureGraphics graphics;
    graphics.crop(2 * halfWidth, height).fill(0xFF0000);
    // Draws seven circles, with radii 15, 25 and so on up to 75, into one fill, which turns off
    // and on again where they overlap. That leaves the dot up to 15 and the arcs from 25 to 35, 45
    // to 55 and 65 to 75. With an even number of circles the dot would come out empty.
    for (double radius = 15; radius <= height; radius += 10)
        graphics.circle(radius, halfWidth, height);
    // The triangle runs from the centre to (-22, 0) and (128, 0), so its sides rise at 45 degrees.
    // The outer arc meets them 75 * sin(45°), or about 53, to either side of the centre, which is
    // the value of halfWidth; a new height needs a new halfWidth to match.
    graphics.mask()
        .fill()
        .move(halfWidth, height)
        .line(halfWidth - height, 0)
        .line(halfWidth + height, 0)
        .line(halfWidth, height);
    return graphics.toTexture();
}

} // namespace

std::shared_ptr<VMiniGameSplashScreen> MiniGameTheme::createSplashScreen()
{
    auto splash = std::make_shared<VMiniGameSplashScreen>();
    if (backgroundTexture)
        splash->addBackgroundImage(backgroundTexture);
    else
        splash->addBackgroundQuad(splashScreenBackgroundColor);
    if (logoTexture)
        splash->addLogo(logoTexture);
    if (brandTexture)
        splash->addBrandLogo(brandTexture);
    splash->addTextField(splashScreenTextFormat);
    splash->addLoadingBar(loadingBarTexture, loadingBackgroundTexture);
    splash->addLabel({.font = "Arial", .size = 20, .color = scene::white}, scene::black, 4);
    return splash;
}

std::shared_ptr<VMiniGameLoading> MiniGameTheme::createLoadingOn(scene::Color color, double alpha)
{
    auto loading = std::make_shared<VMiniGameLoading>();
    loading->addQuadBackground(color, alpha);
    loading->addLoading(std::make_shared<ui::Image>(loadingTexture));
    return loading;
}

std::shared_ptr<VMiniGameLoading> MiniGameTheme::createLoadingModal()
{
    // Lets the view behind show through, whereas createLoading covers it with an opaque colour.
    return createLoadingOn(scene::black, 0.7);
}

std::shared_ptr<VMiniGameLoading> MiniGameTheme::createLoading()
{
    return createLoadingOn(0x333333, 1);
}

std::shared_ptr<VMiniGameNetworkDisplay> MiniGameTheme::createNetworkDisplay()
{
    constexpr double size = 140;
    auto indicator = std::make_shared<VMiniGameNetworkDisplay>();
    indicator->addChild(veil(scene::black, 0.8, size));
    const auto symbol = indicator->add<ui::Image>(noNetworkSymbol());
    // Centres the symbol on the veil: a width of 106 on 140 gives an x of 17.
    symbol->setPosition(half(size - symbol->width()), half(size - symbol->height()));
    return indicator;
}

std::shared_ptr<VMiniGameNotification> MiniGameTheme::createNotification(const std::string& text, Object icon)
{
    auto toast = std::make_shared<VMiniGameNotification>();
    toast->spacing.setPadding(10);
    toast->spacing.gap = 10;
    toast->addBackground(veil(scene::black, 0.8));
    toast->addText(createText());
    toast->label->setAutoSizeV(true);
    toast->label->setText(text);
    // The icon may be null, and then the text keeps the default alignment. The move empties the
    // pointer, so the test has to come first.
    if (icon) {
        toast->addIcon(std::move(icon));
        toast->label->format().horizontalAlign = ui::HAlign::left;
    }
    return toast;
}

// createHomeScreen starts from this view as well, so a change here also shows behind the login
// buttons.
std::shared_ptr<VMiniGameHomeScreen> MiniGameTheme::createSimpleBackground()
{
    auto screen = std::make_shared<VMiniGameHomeScreen>();
    if (backgroundTexture)
        screen->addBackgroundImage(backgroundTexture);
    else
        screen->addBackgroundQuad(splashScreenBackgroundColor);
    if (brandTexture)
        screen->addBrandImage(brandTexture);
    return screen;
}

std::shared_ptr<VMiniGameHomeScreen> MiniGameTheme::createHomeScreen()
{
    const auto sized = [this](std::shared_ptr<ui::Button> button) {
        button->setW(homeScreenButtonSettings.w);
        // UNSET means that the settings give no height, and the button keeps the one it was made
        // with. The width has no such test and is applied in any case.
        if (homeScreenButtonSettings.h != ui::Button::UNSET)
            button->setH(homeScreenButtonSettings.h);
        return button;
    };
    auto screen = createSimpleBackground();
    screen->addButtonList(10);
    screen->addFacebookButton(sized(createButtonMain(game.lang->t("lib.login.fb"))));
    screen->addGuestButton(sized(createButton(game.lang->t("lib.login.guest"))));
    screen->addTarnwickButton(sized(createButton(game.lang->t("lib.login.signin"))));
    return screen;
}

std::shared_ptr<VMiniGameTutorial> MiniGameTheme::createTutorial()
{
    auto tutorial = createTutorialInstance();
    for (int i = 0; i < 4; ++i)
        tutorial->addOverlay(veil(tutorialOverlayColor, tutorialOverlayAlpha));
    // Calls the factory four times because each corner needs its own display object. If the
    // theme's corner radius is zero or less, all four are null.
    tutorial->addCorners(createTutorialCorner(), createTutorialCorner(), createTutorialCorner(),
                         createTutorialCorner());
    tutorial->addLabel(createText(tutorialTextSettings));
    tutorial->addArrow(createTutorialArrow());
    tutorial->addNext(createTutorialNextButton());
    return tutorial;
}

std::shared_ptr<VMiniGameTutorial> MiniGameTheme::createTutorialInstance()
{
    return std::make_shared<VMiniGameTutorial>();
}

MiniGameTheme::Object MiniGameTheme::createTutorialArrow()
{
    return std::make_shared<ui::Image>(ui::TextureGraphics().fill().arrow(100, 30, 30, 60).shadow(4, 45).toTexture());
}

// Fills a square with the overlay's colour and opacity, then erases a circle of the same radius
// from it, which leaves the piece outside the curve. Colour and opacity match those of the
// overlays, so that the corners blend in with them.
MiniGameTheme::Object MiniGameTheme::createTutorialCorner()
{
    const double radius = tutorialCornerRadius;
    if (radius <= 0)
        return nullptr;
    // Drawn once and reused by later corners. The radius, colour and opacity therefore have to be
    // final before the first corner is made, as a later change does not reach the kept texture.
    if (!tutorialCornerTexture_) {
        ui::TextureGraphics graphics;
        graphics.crop(radius, radius).fill(tutorialOverlayColor, tutorialOverlayAlpha).rect(radius, radius);
        tutorialCornerTexture_ = graphics.layer().erase().fill().circle(radius).toTexture();
    }
    return std::make_shared<ui::Image>(tutorialCornerTexture_);
}

std::shared_ptr<ui::Button> MiniGameTheme::createTutorialNextButton()
{
    auto button = createButtonMain(game.lang->t("lib.general.skip"));
    button->setW(300);
    return button;
}

} // namespace fc::minigames
