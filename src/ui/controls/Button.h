#pragma once

#include "ui/Action.h"
#include "ui/containers/Container.h"
#include "ui/controls/IButtonBackground.h"
#include "ui/display/Image.h"
#include "ui/listeners/TouchListener.h"
#include "ui/text/IconLabel.h"

namespace fc::ui {

class SyncClickListener;

/// A pressable box of optional parts: a background, an icon, a label and a tag, such as a price. Add the parts first:
/// they are laid out when the size is set.
///
/// When `click` returns a promise, the button is disabled until that settles, so a double tap never buys twice.
class Button : public Container {
public:
    /// What new buttons start with, in milliseconds.
    static inline int MIN_CLICK_DISABLED_TIME = 500;
    static inline int MAX_CLICK_DISABLED_TIME = 5000;
    /// Whether enableSecureClick() has any effect.
    static inline bool secureClicksEnabled = false;
    /// Made by the first secure button; the game's shutdown resets it.
    static std::shared_ptr<SyncClickListener> syncClickListener;

    Button();

    void addBackground(std::shared_ptr<IButtonBackground> newBackground);
    void addIcon(std::shared_ptr<DisplayObject> newIcon);
    void addIconImage(scene::Texture texture);
    void addLabel(std::shared_ptr<Text> newLabel);
    void addLabelText(std::string text);
    void addTag(std::shared_ptr<IconLabel> newTag);

    /// Null and empty unless the icon is an Image; only then does the setter act.
    Image* iconImage() const;
    scene::Texture iconTexture() const;
    void setIconTexture(const scene::Texture& texture);
    /// Without the part, these read as empty and writing does nothing.
    std::string textLabel() const;
    void setTextLabel(std::string text);
    std::string textTag() const;
    void setTextTag(std::string text);

    /// A centred icon takes no room from the label.
    void centerIcon();
    /// The tag otherwise stands at the right end of the inner box.
    void centerTag();
    void setTagAsLabel();

    void setPadding(int padding) { paddingL = paddingR = paddingT = paddingB = padding; }
    /// What the paddings and the icon leave.
    double innerL() const;
    double innerR() const;
    double innerT() const { return paddingT; }
    double innerB() const { return h() - paddingB; }
    double innerW() const { return std::max(1.0, innerR() - innerL()); }
    double innerH() const { return std::max(1.0, innerB() - innerT()); }

    /// The look alone: a button that is shown as disabled still clicks.
    ButtonState state() const { return state_; }
    virtual void setState(ButtonState state);
    bool enabled() const { return enabled_; }
    /// Also ends the wait for a click's promise: the value given here stands.
    virtual void setEnabled(bool enabled);
    bool selected() const { return selected_; }
    virtual void setSelected(bool selected);

    /// Takes clicks from the stage's own click event rather than from touches.
    void enableSecureClick();
    void disableSecureClick();
    /// Keeps the touch being handled from the list or scroller around the button.
    void stopPropagation();
    TouchListener& touchListener() { return touchListener_; }

    void setW(double w) override;
    void setH(double h) override;
    void dispose() override;

    Action click;
    /// A click disables the button for at least the first time, and at most the second unless that is 0.
    int minClickDisabledTime = MIN_CLICK_DISABLED_TIME;
    int maxClickDisabledTime = MAX_CLICK_DISABLED_TIME;

    std::shared_ptr<IButtonBackground> background;
    std::shared_ptr<DisplayObject> icon;
    std::shared_ptr<Text> label;
    std::shared_ptr<IconLabel> tag;

    int paddingL = 6;
    int paddingR = 6;
    int paddingT = 6;
    int paddingB = 6;
    /// Between the icon and the inner box.
    int gap = 6;
    /// The first shifts only what is centred; the second every part.
    int offsetX = 0;
    int offsetY = 0;
    int iconOffsetX = 0;
    int iconOffsetY = 0;
    /// Whether the icon takes room beside the inner box, and on which side.
    bool iconInLayout = true;
    bool alignRight = false;

protected:
    enum Axes { UPDATE_X = 1, UPDATE_Y = 2, UPDATE_ALL = 3 };

    virtual void onClick();
    virtual void onDown();
    /// Also runs when another object takes the touch away.
    virtual void onUp();
    virtual void onStateChanged();
    virtual void updateIconPosition(Axes axes);
    virtual void updateTagPosition(Axes axes);

private:
    enum class TagPlace { right, centered, asLabel };

    ButtonState restingState() const;
    void disableUntil(const Promise<>& work);
    double iconRoom() const;

    ButtonState state_ = ButtonState::up;
    bool enabled_ = true;
    bool selected_ = false;
    bool iconCentered_ = false;
    TagPlace tagPlace_ = TagPlace::right;
    TouchListener touchListener_{this};
    /// Owns the wait for a click's promise.
    Lifetime guard_;
};

} // namespace fc::ui
