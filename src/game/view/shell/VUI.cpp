/*
 * Builds the shell of the game view, wires its callbacks and lays it out around the page stack.
 * Children are added from back to front, so the chat, the header and the menu lie over the pages.
 * setup() hands the header and the menu their data and functions, and the menu also gets the page
 * stack, which has to exist by then. Both a resize and the chat's signalShown end in
 * layOutPages().
 */
#include "game/view/shell/VUI.h"

#include "foundation/utils/Patch.h"
#include "game/CMain.h"
#include "game/controller/GXLang.h"
#include "game/view/chat/VChatPanel.h"
#include "game/view/common/VNotification.h"
#include "game/view/help/VAdvise.h"
#include "game/view/theme/Theme.h"
#include "minigames/MiniGameDisplay.h"

namespace fc::game {

namespace {

constexpr int headerHeight = 103;
constexpr int chatWidth = 600;

} // namespace

VUI::VUI(CMain& cmain) : VContainer(cmain)
{
    spacing = theme().uiSpacing;
    shopButton = addCornerButton("buildings.actions.build", "home_build");
    shopButton->name = "build";
    shopNotif = shopButton->add<VNotification>(cmain);
    shopNotif->setPosition(shopButton->w() - 10, 10);
    playButton = addCornerButton("matches.actions.play", "home_play");
    playButton->name = "menu";
    playButton->setVisible(false);

    help = add<VAdvise>(cmain);
    help->setVisible(false);
    views = add<ViewStack>();
    sideChat = add<VChatPanel>(cmain);
    header = add<VHeader>(cmain);
    menu = add<VLateralMenu>(cmain);
    sideChat->signalShown.add(this, [this] { layOutPages(); });
}

std::shared_ptr<ui::Button> VUI::addCornerButton(const std::string& textKey, const std::string& icon)
{
    auto button = addChild(theme().createButtonStadium({}, theme().texture(icon)));
    button->centerIcon();
    button->addLabel(theme().createText(theme().textSettingsBigger));
    button->setTextLabel(lang().t(textKey));
    button->resize(298, 202);
    // Placed last: the label's height depends on its text, and innerB() on the size of the button.
    button->label->setY(button->innerB() - button->label->height() - 5);
    return button;
}

void VUI::setup(const Setup& setup)
{
    header->setup({.city = setup.city,
                   .team = setup.team,
                   .home = setup.home,
                   .addFn = setup.addFn,
                   .homeFn = setup.homeFn,
                   .backFn = setup.backFn});
    menu->setup({.city = setup.city, .team = setup.team, .openFn = setup.openFn, .views = views});
    patch(shopButton->click, setup.shopFn);
    patch(playButton->click, setup.playFn);
}

void VUI::update()
{
    header->update();
    menu->update();
    views->update();
}

void VUI::resize(double width, double height)
{
    // Runs first because layOutPages() reads w() and h(). That call in turn comes last, since it
    // needs the x of the pages and the chat as they are set here.
    VContainer::resize(width, height);
    const ui::Spacing& insets = cmain.display->spacing;
    header->resize(width, headerHeight);
    menu->setX(insets.spacingL());
    menu->resize(VLateralMenu::columnWidth, height);

    const double left = menu->x() + menu->w(), right = width - insets.spacingR();
    help->setPosition(left + spacing.paddingL, headerHeight + spacing.paddingT);
    views->setX(left);
    shopButton->setPosition(right - spacing.paddingR - shopButton->w(),
                            height - insets.spacingB() - spacing.paddingB - shopButton->h());
    playButton->setPosition(left + spacing.paddingL, shopButton->y());
    // The panel starts exactly at the right edge, so what shows of it is the part that reaches in
    // to the left.
    sideChat->setX(width);
    sideChat->resize(chatWidth, height);
    layOutPages();
}

// The pages span the whole width, but the chat's handle stays in view over them: they learn how far it reaches in.
void VUI::layOutPages()
{
    const double right = w() - cmain.display->spacing.spacingR();
    // Comes to the handle's room less the right inset, and never below zero: room 70 and inset 40
    // leave 30 covered, while inset 80 leaves 0.
    views->coveredR = std::max(0.0, right - (w() - sideChat->handleRoom()));
    views->resize(right - views->x(), h());
}

} // namespace fc::game
