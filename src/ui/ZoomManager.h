#pragma once

#include "platform/runtime/tween/Tween.h"
#include "platform/scene/DisplayObject.h"

namespace fc::ui {

/// How a ZoomManager answers the player.
struct ZoomSettings {
    bool touchable = true;
    bool wheelEnabled = true;
    /// How much one unit of the wheel changes the scale.
    double wheelFactor = 0.02;
    double scaleMax = 2;
    EaseFunction ease = Ease::quadOut;
    /// How far a flick or a pinch carries on; 0 turns that off.
    double inertia = 1;
    double inertiaDuration = 0.6;
    /// Whether a gesture may pass the limits and spring back.
    bool elastic = false;
    double elasticDuration = 0.2;
    /// Otherwise both bounds are measured anew for every move.
    bool cacheBounds = true;
};

/// Lets the player pan a large object with a finger and zoom it with two or with the wheel, and lets code centre it on
/// a point. The object always covers a given area of its parent. It is moved by its position, pivot and scale.
class ZoomManager : public Lifetime, public ZoomSettings {
public:
    explicit ZoomManager(scene::DisplayObject* target = nullptr) : ZoomSettings(defaults) { setTarget(target); }
    ZoomManager(const ZoomManager&) = delete;
    ZoomManager& operator=(const ZoomManager&) = delete;

    /// Null too once the object is disposed or gone. A new target's bounds are not known yet.
    scene::DisplayObject* target() const { return targetLifetime_.alive() ? target_ : nullptr; }
    void setTarget(scene::DisplayObject* target);

    /// The part of the target's own space that counts, and the part of its parent's that it must cover. What is not
    /// given is measured.
    void updateTargetSize(const std::optional<Rect>& bounds = {});
    void updateParentSize(const std::optional<Rect>& bounds = {});
    /// Sets the minimum scale to the least that covers the parent's area. The target is raised to it when below, and
    /// once the area allows, goes back to the scale that it was raised from.
    void updateScaleMin();

    double scaleMin() const { return scaleMin_; }
    void setScaleMin(double scale) { scaleMin_ = configuredScaleMin_ = scale; }

    /// The point of the target that stands in the middle of the parent's area.
    double centerX() { return center().x; }
    double centerY() { return center().y; }
    /// Brings a point of the target to the middle, as far as the limits allow. A scale of 0 keeps the present one.
    /// Gives the tween, or null when the move was made at once.
    std::shared_ptr<Tween> centerAt(double x, double y, double scale = 0, double duration = 0, double delay = 0);
    /// The move under way, or null when the target stands still.
    std::shared_ptr<Tween> glide() const { return tween_ && tween_->pending() ? tween_ : nullptr; }

    /// What new managers start with.
    static inline ZoomSettings defaults;
    static inline double defaultScaleMin = 0.5;

private:
    /// What is left out stays as it is, or goes on to where a running move takes it.
    struct Move {
        std::optional<Point> position;
        std::optional<Point> pivot;
        std::optional<double> scale;

        bool operator==(const Move&) const = default;
    };

    void onTouch(scene::TouchEvent& event);
    void pan(const scene::Touch& touch, bool sameFrame);
    void pinch(const scene::Touch& a, const scene::Touch& b);
    void endPinch(bool sameFrame);
    void onMouseWheel(const scene::WheelEvent& event);

    Point center();
    std::shared_ptr<Tween> moveCenter(Point point, std::optional<double> scale, double duration, double delay);
    void shrinkGliding(double scale);
    void measureParent(const std::optional<Rect>& bounds);
    void measureMissing(bool afresh);
    Move clamped(Move move);
    /// Says whether the target stood beyond its limits.
    bool springBack(const Move& present);
    /// Gives the tween that it started, or null for a move that it applied at once or dropped.
    std::shared_ptr<Tween> goTo(const Move& move, double duration = 0, double delay = 0);
    /// The glide under way ends at the goal, kept within the limits, instead of its own.
    void retarget(Move goal);

    scene::DisplayObject* target_ = nullptr;
    Owner targetLifetime_;
    std::optional<Rect> bounds_;
    std::optional<Rect> parentBounds_;
    double scaleMin_ = defaultScaleMin;
    double configuredScaleMin_ = defaultScaleMin;
    /// The scale that the player or the code chose, while the minimum holds the target above it.
    std::optional<double> chosenScale_;

    std::shared_ptr<Tween> tween_;
    Move goal_;
    std::vector<scene::Touch*> touches_;
    std::optional<double> timestamp_;
    /// The last step of a pan, and of a pinch.
    std::optional<Point> movement_;
    std::optional<double> zoom_;
};

} // namespace fc::ui
