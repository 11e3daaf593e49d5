/*
 * Builds the start screen from optional parts and wires its login buttons. Each add method creates
 * or takes one part; setup then stores the callbacks and decides which buttons show, and resize
 * stretches the background and places the brand. Adding a button, setup and resize all end in
 * layOutButtons, so the list stays centred whatever changed.
 */
#include "minigames/view/misc/VMiniGameHomeScreen.h"

#include "foundation/utils/Patch.h"
#include "ui/controls/Button.h"
#include "ui/display/Image.h"
#include "ui/layouts/LayoutVertical.h"

namespace fc::minigames {

void VMiniGameHomeScreen::addBackgroundQuad(scene::Color color)
{
    // The size of 1 by 1 is a placeholder until resize stretches the quad over the screen.
    background = add<scene::Quad>(1, 1, color);
}

void VMiniGameHomeScreen::addBackgroundImage(scene::Texture texture)
{
    background = add<ui::Image>(std::move(texture));
}

void VMiniGameHomeScreen::addBrandImage(scene::Texture texture)
{
    brand = add<ui::Image>(std::move(texture));
}

void VMiniGameHomeScreen::addButtonList(int gap)
{
    buttonList = add<ui::Container>();
    buttonList->setLayout<ui::LayoutVertical>(gap);
}

void VMiniGameHomeScreen::addFacebookButton(std::shared_ptr<ui::Button> button)
{
    buttonFacebook = std::move(button);
    // connectFn_ is looked up at the tap, not here, so buttons may be added before setup supplies
    // the callback.
    buttonFacebook->click = {this, [this] { connectFn_(true); }};
    buttonFacebook->enableSecureClick();
    addButton(buttonFacebook);
}

void VMiniGameHomeScreen::addGuestButton(std::shared_ptr<ui::Button> button)
{
    buttonGuest = std::move(button);
    buttonGuest->click = {this, [this] { connectFn_(false); }};
    addButton(buttonGuest);
}

void VMiniGameHomeScreen::addTarnwickButton(std::shared_ptr<ui::Button> button)
{
    buttonTarnwick = std::move(button);
    buttonTarnwick->click = {this, [this] { loginFn_(); }};
    buttonTarnwick->enableSecureClick();
    addButton(buttonTarnwick);
}

void VMiniGameHomeScreen::addButton(std::shared_ptr<ui::Button> button)
{
    // The list must exist by now, so addButtonList comes before any button.
    buttonList->addChild(std::move(button));
    layOutButtons();
}

void VMiniGameHomeScreen::setup(const Setup& setup)
{
    patch(loginFacebook_, setup.loginFacebook);
    patch(loginGuest_, setup.loginGuest);
    patch(loginTarnwick_, setup.loginTarnwick);
    patch(connectFn_, setup.connectFn);
    patch(loginFn_, setup.loginFn);

    // The flags start as false, so a button whose flag was never given is hidden here.
    if (buttonFacebook)
        buttonFacebook->setVisible(loginFacebook_);
    if (buttonGuest)
        buttonGuest->setVisible(loginGuest_);
    if (buttonTarnwick)
        buttonTarnwick->setVisible(loginTarnwick_);
    layOutButtons();
}

void VMiniGameHomeScreen::resize(double width, double height)
{
    Container::resize(width, height);
    if (background) {
        background->setWidth(width);
        background->setHeight(height);
    }
    // Leaves half the brand's height free below it: on a height of 800, a brand 100 high stands at
    // y 650 and ends at 750.
    if (brand)
        brand->setPosition(half(width - brand->width()), roundHalfUp(height - 1.5 * brand->height()));
    layOutButtons();
}

void VMiniGameHomeScreen::layOutButtons()
{
    if (!buttonList)
        return;
    // The list is laid out before its width is read for centring, since hidden or new buttons
    // change it.
    buttonList->layout->update(true);
    buttonList->setPosition(half(w() - buttonList->w()), std::floor(h() * 0.65));
}

} // namespace fc::minigames
