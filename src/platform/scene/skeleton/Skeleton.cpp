/*
 * Plays animations on numbered tracks and turns them into placed, faded attachments. Advancing or
 * changing a track moves only the track's state and clears posed_; bounds, hit tests and painting
 * go through forEachShown, which has pose rebuild the mutable caches when they are stale. A pose
 * starts from the setup values, lays the tracks' timelines over them and then multiplies the bones
 * down from their parents.
 */
#include "platform/scene/skeleton/Skeleton.h"

#include "platform/scene/Polygon.h"
#include "platform/scene/render/Painter.h"

#include <stdexcept>
#include <utility>

namespace fc::scene {
namespace {

Rect wholeOf(const Texture& texture)
{
    return {0, 0, texture.width(), texture.height()};
}

} // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data))
{
    if (!data_)
        throw std::invalid_argument("A skeleton needs its data");
    placements_.resize(data_->bones.size());
    bones_.resize(data_->bones.size());
    slots_.resize(data_->slots.size());
}

void Skeleton::setAnimation(int track, std::string_view animation, bool loop)
{
    const auto found = data_->animations.find(animation);
    if (found == data_->animations.end())
        throw std::invalid_argument("The skeleton has no animation \"" + std::string(animation) + '"');
    // The track starts afresh at time 0, with any completion still due forgotten. It keeps a
    // pointer into the animation map of the shared data, which data_ keeps alive.
    tracks_[track] = {.animation = &*found, .loop = loop};
    posed_ = false;
}

bool Skeleton::isTrackFree(int track) const
{
    const auto found = tracks_.find(track);
    return found == tracks_.end() || !found->second.animation || found->second.finished;
}

void Skeleton::advanceTime(double seconds)
{
    for (auto& [index, track] : tracks_) {
        if (!track.animation || track.finished)
            continue;
        const double duration = track.animation->second.duration;
        track.time += seconds;
        track.completionDue = track.time >= duration;
        if (track.completionDue) {
            track.finished = !track.loop;
            // With a duration of 2, a loop at 1.9 that advances by 0.3 goes on at 0.2, while a
            // single run stays at 2. The check for a positive duration keeps std::fmod from a
            // divisor of zero.
            track.time = track.loop && duration > 0 ? std::fmod(track.time, duration) : duration;
        }
    }
    posed_ = false;
    // Listeners run after every track has moved and the pose is marked stale, so they meet one
    // consistent moment. A listener may set an animation on another track, since inserting into a
    // std::map leaves the loop's iterator valid.
    for (auto& [index, track] : tracks_)
        if (std::exchange(track.completionDue, false))
            signalComplete.dispatch(index);
}

void Skeleton::pose() const
{
    if (std::exchange(posed_, true))
        return;
    for (std::size_t i = 0; i < placements_.size(); ++i)
        placements_[i] = data_->bones[i].setup;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        slots_[i] = {data_->slots[i].attachment, data_->slots[i].alpha};

    // Tracks apply in ascending order of index and each timeline starts from the setup, so the
    // higher track wins a property that both key. With a setup rotation of 10, keys of 20 and then
    // 5 give 15, not 35. A finished track still applies and holds its last pose.
    for (const auto& [index, track] : tracks_)
        if (track.animation)
            for (const auto& timeline : track.animation->second.timelines)
                apply(timeline, track.time);

    // Parents stand before their children in the list, so bones_[parent] already belongs to this
    // pose.
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const int parent = data_->bones[i].parent;
        bones_[i] =
            parent == SkeletonData::none ? placements_[i].transform() : bones_[parent] * placements_[i].transform();
    }
}

void Skeleton::apply(const SkeletonData::Timeline& timeline, double time) const
{
    using enum SkeletonData::Property;
    const Point value = timeline.valueAt(time);
    const int target = timeline.target;
    const auto setup = [&]() -> const auto&
    {
        return data_->bones[target].setup;
    };
    switch (timeline.property) {
    case translate: placements_[target].position = setup().position + value; break;
    case rotate: placements_[target].rotation = setup().rotation + value.x; break;
    case scale: placements_[target].scale = {setup().scale.x * value.x, setup().scale.y * value.y}; break;
    case alpha: slots_[target].alpha = value.x; break;
    case attachment: slots_[target].attachment = static_cast<int>(value.x); break;
    }
}

template <class Visit>
void Skeleton::forEachShown(Visit visit) const
{
    pose();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].attachment == SkeletonData::none)
            continue;
        const auto& attachment = data_->attachments[slots_[i].attachment];
        visit(attachment, bones_[data_->slots[i].bone] * attachment.transform, slots_[i].alpha);
    }
}

Rect Skeleton::getBounds(const DisplayObject* space) const
{
    const Matrix toSpace = matrixTo(space);
    std::optional<Rect> result;
    forEachShown([&](const SkeletonData::Attachment& attachment, const Transform& transform, double) {
        const auto include = [&](const Rect& local) {
            const Rect part = (toSpace * transform.flattened()).apply(local);
            result = result ? result->united(part) : part;
        };
        if (attachment.texture)
            include(wholeOf(attachment.texture));
        for (const Point corner : attachment.polygon)
            include({corner.x, corner.y, 0, 0});
    });
    return result.value_or(toSpace.apply(Rect{}));
}

DisplayObject* Skeleton::hitTest(Point local)
{
    if (!acceptsHit(local))
        return nullptr;
    bool hit = false;
    forEachShown([&](const SkeletonData::Attachment& attachment, const Transform& transform, double) {
        // The point is taken into the attachment's space, where the polygon's corners are. A
        // transform without an inverse, such as one scaled to zero, cannot be hit.
        if (const auto toBone = transform.flattened().inverse())
            hit |= polygonContains(attachment.polygon, toBone->apply(local));
    });
    return hit ? this : nullptr;
}

void Skeleton::paint(Painter& painter)
{
    forEachShown([&](const SkeletonData::Attachment& attachment, const Transform& transform, double alpha) {
        const Texture& texture = attachment.texture;
        if (!texture || alpha <= 0)
            return;
        painter.useTexture(texture);
        painter.within(transform, Rgba::of(white, alpha),
                       [&] { painter.stretch(texture, wholeOf(texture), wholeOf(texture)); });
    });
}

void Skeleton::dispose()
{
    signalComplete.removeAll();
    DisplayObject::dispose();
}

} // namespace fc::scene
