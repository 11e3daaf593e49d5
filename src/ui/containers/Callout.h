#pragma once

#include "platform/runtime/tween/Tween.h"
#include "ui/containers/CalloutSettings.h"
#include "ui/containers/Container.h"
#include "ui/listeners/FrameListener.h"
#include "ui/listeners/NextTap.h"
#include "ui/text/Text.h"

namespace fc::ui {

/// A bubble that points at something and stays on the screen. Its `w` and `h` are the bubble's; the arrow stands
/// outside them. It is invisible until it is shown.
class Callout : public Container {
public:
    Callout();

    /// The parts are drawn in the order in which they are added.
    void addBackground(std::shared_ptr<DisplayObject> newBackground);
    void addArrow(std::shared_ptr<DisplayObject> newArrow);
    /// The label is then the content.
    void addLabel(std::shared_ptr<Text> newLabel);
    void addContent(std::shared_ptr<DisplayObject> newContent);

    /// The bubble follows the size of a label that follows its text.
    std::string text() const { return label ? label->text() : std::string(); }
    void setText(std::string text);

    /// An object, held weakly, or a point in the root's space. Neither moves the callout by itself.
    void setTarget(const DisplayObject* target);
    void setTarget(Point point);
    /// Null for a point, and once the object is disposed or gone.
    const DisplayObject* target() const { return targetLifetime_.alive() ? target_ : nullptr; }
    /// Whether it is positioned anew in every frame, until it has been hidden.
    bool follow() const { return frames_.target() != nullptr; }
    void setFollow(bool follow) { frames_.listen(follow ? this : nullptr); }

    /// Places the bubble and the arrow by the target. Does nothing unless both are on the stage.
    virtual void reposition();
    /// Sizes the bubble around its content.
    virtual void resizeAuto();
    /// What the last positioning chose.
    Placement placement() const { return placement_; }

    double innerW() const { return w() - 2 * settings.padding; }
    double innerH() const { return h() - 2 * settings.padding; }

    /// Each first takes a running animation to its end. A duration of -1 is that of the settings.
    virtual std::shared_ptr<Animation> show(double duration = 0.3);
    virtual std::shared_ptr<Animation> hide(double duration = 0.3);

    void setW(double w) override;
    void setH(double h) override;
    void dispose() override;

    CalloutSettings settings;
    /// Whether the bubble fits its content, rather than the content the bubble.
    bool autoResize = true;
    std::shared_ptr<DisplayObject> background;
    std::shared_ptr<DisplayObject> arrow;
    std::shared_ptr<Text> label;
    std::shared_ptr<DisplayObject> content;

    /// These two are the owner's: it dispatches the one after removing the callout, and keeps in the other the tap
    /// that will hide it.
    Signal<> signalRemoved;
    std::unique_ptr<NextTap> nextTap;

protected:
    virtual std::shared_ptr<Animation> showAnimation(double duration);
    virtual std::shared_ptr<Animation> hideAnimation(double duration);
    void stop();

private:
    /// The bubble's corner, and the arrow's place and turn in the bubble.
    struct Spot {
        Point corner;
        Point arrow;
        double arrowRotation;
    };

    Placement resolvePlacement(const DisplayObject& root) const;
    Spot spotBeside(const Rect& box) const;
    void keepOnScreen(Spot& spot, const DisplayObject& root) const;
    Point slideOffset() const;
    TweenProperties fadeTo(double alpha, Point pivot);

    const DisplayObject* target_ = nullptr;
    Owner targetLifetime_;
    std::optional<Point> targetPoint_;
    Placement placement_ = Placement::automatic;
    int arrowHeight_ = 0;
    FrameListener frames_;
    std::shared_ptr<Animation> animation_;
};

} // namespace fc::ui
