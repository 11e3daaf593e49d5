#pragma once

#include "ui/controls/Button.h"

namespace fc::ui {

/// A panel that slides in from a side of the screen, with a handle that stays in view to tap or drag it by. The owner
/// places it at the edge once; it slides by its horizontal pivot. The handle of a right-hand panel must be mirrored.
class SidePanel : public Container {
public:
    SidePanel();

    void addBackground(std::shared_ptr<DisplayObject> newBackground);
    void addButton(std::shared_ptr<Button> handle);

    /// Anything but `left` is the right-hand side.
    HAlign hAlign() const { return hAlign_; }
    void setHAlign(HAlign side);

    bool open() const { return open_; }
    void setOpen(bool open) { toggle(open); }
    /// Without a state it flips. The signals are dispatched as the slide starts.
    virtual void toggle(std::optional<bool> open = {}, bool animate = true);

    void setPadding(int padding) { paddingT = paddingL = paddingR = paddingB = padding; }
    double innerT() const { return paddingT; }
    double innerL() const { return paddingL; }
    double innerR() const { return w() - paddingR; }
    double innerB() const { return h() - paddingB; }
    double innerW() const { return innerR() - innerL(); }
    double innerH() const { return innerB() - innerT(); }

    void setW(double w) override;
    void setH(double h) override;
    /// The handle stays on top.
    void addChildAt(std::shared_ptr<DisplayObject> child, int index) override;
    void dispose() override;

    std::shared_ptr<DisplayObject> background;
    std::shared_ptr<Button> button;
    int paddingT = 0;
    int paddingL = 0;
    int paddingR = 0;
    int paddingB = 0;

    /// What every opening and every closing slide is made with: the place for `onStart`, `onComplete` or an ease.
    TweenOptions showAnimation;
    TweenOptions hideAnimation;
    Signal<> signalOpen;
    Signal<> signalClose;
    Signal<bool> signalToggle;

protected:
    /// Shows the state on the handle. The base mirrors its icon while the panel is open.
    virtual void updateButton();
    virtual void onMove();
    virtual void onUp();
    /// The pivot at which the panel rests in that state.
    double getPivotX(bool open) const { return open == (hAlign_ == HAlign::left) ? 0 : w(); }

private:
    void stopSlide();

    HAlign hAlign_ = HAlign::left;
    bool open_ = false;
    TouchListener touchListener_;
    std::shared_ptr<Tween> slide_;
};

} // namespace fc::ui
