#pragma once

#include "foundation/promise/Promise.h"
#include "minigames/view/settings/MiniGameDialogSettings.h"
#include "ui/containers/Container.h"

namespace fc::ui {
class Button;
class Image;
class Text;
} // namespace fc::ui

namespace fc::minigames {

class MiniGame;

/// The base of every dialog: optional standard parts, laid out from one settings record.
///
/// A subclass's constructor takes no arguments and only adds its size classes. The theme then gives it the game, the
/// settings, a background, a title and a close button, and calls init(), where the subclass builds its content.
class VMiniGameDialog : public ui::Container {
public:
    virtual void init();

    void addBackground(const ui::ScaleGridTexture& texture);
    void addTitle(std::shared_ptr<ui::Text> text);
    void addClose(std::shared_ptr<ui::Button> button);
    void addIcon(std::shared_ptr<ui::Image> image);
    void addMessage(std::shared_ptr<ui::Text> text);
    void addButton(std::shared_ptr<ui::Button> button);
    /// `refresh` is called before each showing, to make the counter show the member's premium.
    void addPremium(std::shared_ptr<ui::Container> counter, Callback<> refresh);
    void addView(std::shared_ptr<ui::Container> container);
    /// Shows the title with this text, or hides it when the text is empty.
    void showTitle(const std::string& text);

    /// The box that the title and the buttons leave for the content.
    double innerL() const { return settings.paddingL; }
    double innerR() const { return w() - settings.paddingR; }
    virtual double innerT() const;
    virtual double innerB() const;
    double innerW() const { return innerR() - innerL(); }
    double innerH() const { return innerB() - innerT(); }

    virtual void beforeShow();
    /// The dialog has left the screen, be it only because another covers it.
    virtual void afterHide();
    /// Of the current showing. It gives `wasUserClosed` once the dialog has left the screen.
    Promise<bool> promise() const { return showing_.promise(); }
    /// What the close button, a tap beside the dialog and the Back key do.
    void closeByUser() { closeFn(); }

    void resize(double width, double height) override;
    void cleanup() override;
    /// Keeps the close button on top.
    void addChildAt(std::shared_ptr<DisplayObject> child, int index) override;

    MiniGame* game = nullptr;
    MiniGameDialogSettings settings;
    /// Whether the screen behind is darkened. It is blocked either way.
    bool isModal = false;
    /// The theme sizes the dialog by the last of these that it knows.
    std::vector<std::string> classNames{"default"};

    /// These three belong to the UI controller.
    Callback<> closeFn;
    Subscription backHandler;
    bool wasUserClosed = false;

    /// The dialog has left the screen after the player closed it; it has left the screen for any reason.
    Signal<> signalClosed;
    Signal<> signalHide;

    std::shared_ptr<ui::Image> background;
    std::shared_ptr<ui::Text> title;
    std::shared_ptr<ui::Button> close;
    std::shared_ptr<ui::Image> icon;
    std::shared_ptr<ui::Text> message;
    std::shared_ptr<ui::Container> view;
    std::shared_ptr<ui::Container> buttons;
    std::shared_ptr<ui::Container> currencyPremium;

protected:
    /// Makes the content cover the inner box.
    void fillInnerBox(ui::Container& content) const;

private:
    bool hasButtons() const { return buttons && buttons->numChildren() > 0; }
    void layOutFrame();
    void layOutButtons();
    void layOutContent();

    Deferred<bool> showing_;
    Callback<> refreshPremium_;
};

} // namespace fc::minigames
