#pragma once

#include "display/Shape.h"
#include "display/SlidingOverlay.h"

namespace fc::display {

/// A modal box with a title, a message and a column of buttons. Title and message may hold simple HTML.
/// Each is used once: `UIContainer::open<Alert>(stage, 400, 200)->show(text)`.
class Alert : public SlidingOverlay {
public:
    /// The size of the box above the buttons, before the density factor. It grows for a message that needs more.
    explicit Alert(double width = 500, double height = 300);

    /// Whether the alert stands for one of the device's own sheets, which takes the Back key before the game while it
    /// is shown, and closes on it without a choice: it then gives an empty option. Set it before showing.
    bool dismissible = false;

    /// These resolve once a button was pressed and the alert has gone.
    Promise<> show(const std::string& text, const std::string& title = {}, const std::string& caption = "OK");
    Promise<bool> showConfirm(const std::string& text, const std::string& title = {}, const std::string& accept = "Yes",
                              const std::string& reject = "No");
    Promise<std::string> showOptions(const std::vector<std::string>& options, const std::string& text,
                                     const std::string& title = {});

    /// A button added before showing comes first, and leaves the alert open unless it calls hide(). Its name is its
    /// text.
    void addButton(const std::string& text, Callback<> click);
    void onMessageClick(Callback<> click);

    void reposition() override;

private:
    struct AlertButton {
        std::shared_ptr<scene::DisplayContainer> sprite;
        std::shared_ptr<Shape> background;
        std::shared_ptr<scene::TextField> label;
    };

    void redraw();
    void redrawButtons();
    double buttonY(std::size_t index) const;

    const int dialogWidth_;
    const int minimumHeight_;
    const int dialogRadius_ = u(20);
    const int dialogPadding_ = u(20);
    const int buttonHeight_ = u(60);
    const int buttonSpacing_ = u(2);
    int dialogHeight_;

    std::shared_ptr<Shape> overlay_;
    std::shared_ptr<Shape> box_;
    std::shared_ptr<scene::TextField> labelTitle_;
    std::shared_ptr<scene::TextField> labelMessage_;
    std::vector<AlertButton> buttons_;
};

} // namespace fc::display
