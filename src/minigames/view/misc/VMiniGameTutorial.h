#pragma once

#include "minigames/model/TutorialOptions.h"
#include "ui/containers/Container.h"
#include "ui/listeners/TouchListener.h"

#include <array>

namespace fc::inline runtime {
class Animation;
}
namespace fc::ui {
class Button;
class NextTap;
class Text;
} // namespace fc::ui

namespace fc::minigames {

/// Shows one tutorial step: darkens all but a zone around its target, points an arrow at it, and puts the text beside.
class VMiniGameTutorial : public ui::Container {
public:
    using Object = std::shared_ptr<DisplayObject>;

    VMiniGameTutorial();
    ~VMiniGameTutorial() override;

    /// Four strips, in the order left, right, top, bottom. They take the touches that fall on them.
    void addOverlay(Object strip);
    /// Four times the top left piece, which is mirrored into place. Any may be null.
    void addCorners(Object topLeft, Object topRight, Object bottomRight, Object bottomLeft);
    void addLabel(std::shared_ptr<ui::Text> text);
    /// The arrow's tip is its right end.
    void addArrow(Object object);
    void addNext(std::shared_ptr<ui::Button> next);
    /// Covers the zone and hands its touches to the trigger object, so that nothing else inside it can be touched.
    void addTouchCatcher(Object catcher = {});

    /// Begins a step, whose options have all their defaults filled in. The former step's promise stays pending.
    virtual void setup(const TutorialOptions& step);
    /// Arms the trigger and the skip, and follows the step's `onShow`.
    virtual Promise<> onShow();
    Promise<> promise() const { return step_.promise(); }
    void setText(const std::string& text);

    /// Each gives the animation to wait for, if there is one.
    virtual std::shared_ptr<Animation> playShow();
    virtual std::shared_ptr<Animation> playChange();
    virtual std::shared_ptr<Animation> playHide();

    virtual void update();
    void resize(double width, double height) override;
    void cleanup() override;

    /// Frames the target, and gives the zone. It is empty when there is nothing to frame.
    Rect updatePixelZone(const std::vector<TutorialOptions::Area>& target);
    const Rect& zone() const { return zone_; }
    Point zoneCenter() const { return {zone_.x + half(zone_.width), zone_.y + half(zone_.height)}; }

    /// Of the label from the zone, and of the button from the screen's edges.
    int margin = 20;
    /// Around the target.
    int padding = 5;

    TutorialOptions options;
    const std::shared_ptr<DisplayContainer> layerOverlay;
    std::vector<Object> overlays;
    std::array<Object, 4> corners;
    Object touchCatcher;
    Object arrow;
    std::shared_ptr<ui::Text> label;
    std::shared_ptr<ui::Button> button;

protected:
    void endStep() { step_.resolve(); }
    /// After the delay, the next tap outside the target calls `onTap`.
    virtual void delayTap(double delay, Callback<> onTap);
    void delayButton(double delay, Callback<> onClick);

private:
    void arm();
    void endWait();
    /// Whether anything but the skip may end the step.
    bool hasTrigger() const;
    void watchTrigger(const Object& object);
    void releaseTrigger();
    void forwardToTrigger(scene::TouchEvent& event);
    void layOutStrips();
    void layOutAroundZone();
    void layOutCentered();

    Rect zone_;
    Deferred<> step_;
    Object triggerObject_;
    ui::TouchListener triggerTaps_;
    /// The trigger button's own action, while ours stands in its place.
    ui::Action savedAction_;
    std::shared_ptr<ui::Button> wrappedButton_;
    /// Owns the delay and the tap that the step waits for.
    Lifetime wait_;
    std::unique_ptr<ui::NextTap> nextTap_;
    std::shared_ptr<Animation> arrowBobbing_;
};

} // namespace fc::minigames
