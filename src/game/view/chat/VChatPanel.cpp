/*
 * Wraps the chat in a side panel on the right with a handle that carries a notification badge.
 * setup() swaps the chat when a different one is given, and update() shows or hides the whole
 * panel with the player's guild. Content, background and border are shown together, from the start
 * of opening or dragging until the panel is closed again, so that a closed panel leaves only its
 * handle.
 */
#include "game/view/chat/VChatPanel.h"

#include "game/CMain.h"
#include "game/controller/GXMember.h"
#include "game/view/common/VNotification.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/Button.h"
#include "ui/controls/ButtonBackgroundImage.h"
#include "ui/display/Image.h"

namespace fc::game {

namespace {

constexpr double contentInset = 10;
constexpr double contentTop = 110;
constexpr double contentBottom = 20;
constexpr double borderRoom = 17;

} // namespace

VChatPanel::VChatPanel(CMain& cmain) : ViewContext(cmain)
{
    name = "chat";
    addBackground(theme().createImage("chat/background"));
    border_ = addChild(theme().createImage("chat/border"));
    content = add<VChat>(cmain);
    content->setPosition(borderRoom + contentInset, contentTop);

    // The handle is drawn for the left edge.
    addButton(theme().createButtonImage(theme().texture("chat/button_open"), theme().texture("chat/button_open")));
    button->name = "chatHandle";
    const auto badge = button->add<ui::Container>();
    badge->setPosition(button->w() - 10, 30);
    // The handle is mirrored below, which would mirror the badge too. A second flip cancels the
    // first, as -1 times -1 is 1, and keeps the badge readable.
    badge->setScaleX(-1);
    notification = badge->add<VNotification>(cmain);
    button->resize(button->w(), button->h());
    button->setScaleX(-1);
    setHAlign(ui::HAlign::right);

    // The content appears as the opening starts but goes only when the closing has finished, so
    // the panel is never empty while it slides.
    showAnimation.onStart = {this, [this] { showContent(true); }};
    hideAnimation.onComplete = {this, [this] { showContent(false); }};
    showContent(false);
}

void VChatPanel::setup(const VChat::Setup& setup)
{
    if (setup.chat != content->chat) {
        // The old chat is cleaned up before the new one is set up in the same view.
        content->cleanup();
        content->setup(setup);
    }
    // Runs for an unchanged chat too, since the guild may have come or gone in the meantime.
    update();
}

void VChatPanel::update()
{
    const bool was = visible();
    setVisible(cmain.gxmember().guild != nullptr);
    // A panel that loses its guild while open is closed as well, so it does not come back open
    // with the next guild. The content is hidden directly rather than left to the end of the hide
    // animation.
    if (!visible() && open()) {
        toggle(false, false);
        showContent(false);
    }
    // Dispatches only on a real change, so repeated updates do not make listeners lay out again.
    if (visible() != was)
        signalShown.dispatch();
}

double VChatPanel::handleRoom() const
{
    return visible() ? button->w() : 0;
}

void VChatPanel::showContent(bool visible)
{
    content->setVisible(visible);
    background->setVisible(visible);
    border_->setVisible(visible);
}

void VChatPanel::updateButton()
{
    const auto picture = theme().texture(open() ? "chat/button_close" : "chat/button_open");
    // Relies on the button's background being a ButtonBackgroundImage; another kind of button in
    // the constructor would break this cast.
    auto& looks = static_cast<ui::ButtonBackgroundImage&>(*button->background);
    looks.setLook(ui::ButtonState::up, picture);
    looks.setLook(ui::ButtonState::down, picture);
}

void VChatPanel::onMove()
{
    // A drag can bring the panel into view without the show animation, so the content has to be
    // shown here as well.
    showContent(true);
    SidePanel::onMove();
}

void VChatPanel::onUp()
{
    // Follows the state at the moment of release. It comes before the base call, so that an
    // animation started there can still show the content through onStart.
    showContent(open());
    SidePanel::onUp();
}

void VChatPanel::resize(double width, double height)
{
    SidePanel::resize(width, height);
    border_->setHeight(height);
    // The inset counts twice, once for each side. A panel of 600 by 900 leaves the chat 563 by
    // 770.
    content->resize(width - borderRoom - 2 * contentInset, height - contentTop - contentBottom);
}

} // namespace fc::game
