/*
 * Declares a screen whose parts are all optional and stay null until their add method is called,
 * which is why setup, resize and the layout check for them. The button list must come before the
 * buttons, and setup after them, since it sets visibility on the buttons that exist at that
 * moment.
 */
#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/texture/Texture.h"
#include "ui/containers/Container.h"

namespace fc::ui {
class Button;
}

namespace fc::minigames {

/// A background with the brand and the login buttons. Without buttons it is the backdrop of the update prompts.
class VMiniGameHomeScreen : public ui::Container {
public:
    struct Setup {
        /// Which buttons are shown.
        std::optional<bool> loginFacebook;
        std::optional<bool> loginGuest;
        std::optional<bool> loginTarnwick;
        // Shared by two buttons: the Facebook one passes true and the guest one false.
        Callback<void(bool withFacebook)> connectFn;
        Callback<> loginFn;
    };

    void addBackgroundQuad(scene::Color color = scene::black);
    void addBackgroundImage(scene::Texture texture);
    void addBrandImage(scene::Texture texture);
    void addButtonList(int gap);
    void addFacebookButton(std::shared_ptr<ui::Button> button);
    void addGuestButton(std::shared_ptr<ui::Button> button);
    void addTarnwickButton(std::shared_ptr<ui::Button> button);
    // Also takes buttons of the caller's own; setup does not touch their visibility.
    void addButton(std::shared_ptr<ui::Button> button);

    void setup(const Setup& setup);
    void resize(double width, double height) override;

    std::shared_ptr<DisplayObject> background;
    std::shared_ptr<DisplayObject> brand;
    std::shared_ptr<ui::Container> buttonList;
    std::shared_ptr<ui::Button> buttonFacebook;
    std::shared_ptr<ui::Button> buttonGuest;
    std::shared_ptr<ui::Button> buttonTarnwick;

private:
    // Does nothing without a button list.
    void layOutButtons();

    bool loginFacebook_ = false;
    bool loginGuest_ = false;
    bool loginTarnwick_ = false;
    Callback<void(bool)> connectFn_;
    Callback<> loginFn_;
};

} // namespace fc::minigames
