#pragma once

#include "platform/scene/DisplayObject.h"
#include "platform/scene/Juggler.h"
#include "platform/scene/skeleton/SkeletonData.h"

namespace fc::scene {

/// A cut-out animation on the stage. It moves while a juggler advances it, and is hit inside its bounding boxes.
class Skeleton : public DisplayObject, public Animatable {
public:
    /// Throws std::invalid_argument for null.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    /// Replaces what the track plays. Throws std::invalid_argument for an unknown animation.
    void setAnimation(int track, std::string_view animation, bool loop);
    bool hasAnimation(std::string_view animation) const { return data_->animations.contains(animation); }
    /// Whether the track is empty, or its animation has played once to its end.
    bool isTrackFree(int track) const;

    /// An animation has reached its end, on this track. A looping one does at every turn.
    Signal<int> signalComplete;

    void advanceTime(double seconds) override;

    /// The bounds of the pictures and boxes that are showing.
    Rect getBounds(const DisplayObject* space) const override;
    DisplayObject* hitTest(Point local) override;
    void paint(Painter& painter) override;
    void dispose() override;

private:
    struct Track {
        const std::pair<const std::string, SkeletonData::Animation>* animation = nullptr;
        double time = 0;
        bool loop = false;
        bool finished = false;
        bool completionDue = false;
    };

    struct SlotPose {
        int attachment = SkeletonData::none;
        double alpha = 1;
    };

    /// Brings the bones and slots up to the tracks' times. A skeleton that nobody draws or touches is never posed.
    void pose() const;
    void apply(const SkeletonData::Timeline& timeline, double time) const;
    /// Calls `visit(attachment, transform, alpha)` for what each slot shows, from the back.
    template <class Visit>
    void forEachShown(Visit visit) const;

    std::shared_ptr<const SkeletonData> data_;
    std::map<int, Track> tracks_;
    mutable bool posed_ = false;
    mutable std::vector<SkeletonData::Placement> placements_;
    mutable std::vector<Transform> bones_;
    mutable std::vector<SlotPose> slots_;
};

} // namespace fc::scene
