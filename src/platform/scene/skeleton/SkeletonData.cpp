/*
 * Reads a skeleton from a decoded value into flat lists whose entries refer to each other by
 * index, and works out a timeline's value at a given time. Names are looked up while reading, and
 * an unknown one throws DecodeError, so playback follows indexes alone. Each lookup searches what
 * has been read so far, which fixes the order: bones, attachments, slots, then animations.
 */
#include "platform/scene/skeleton/SkeletonData.h"

#include "platform/runtime/DecodeError.h"
#include "platform/runtime/Value.h"
#include "platform/scene/texture/TextureAtlas.h"

#include <numbers>

namespace fc::scene {
namespace {

using Ease = SkeletonData::Ease;
using Property = SkeletonData::Property;

// Maps the fraction of the way between two keys to the fraction of the change. A quarter of the
// way gives 0.15625 for smooth, 0.0625 for in, 0.4375 for out and 0 for step, which holds the
// earlier value until the next key.
double eased(Ease ease, double t)
{
    switch (ease) {
    case Ease::smooth: return t * t * (3 - 2 * t);
    case Ease::in: return t * t;
    case Ease::out: return 1 - (1 - t) * (1 - t);
    case Ease::step: return 0;
    case Ease::linear: break;
    }
    return t;
}

template <class Named>
int indexOf(const std::vector<Named>& list, const std::string& name)
{
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end())
        throw DecodeError("The skeleton has no \"" + name + '"');
    return static_cast<int>(found - list.begin());
}

template <class Named>
int optionalIndexOf(const std::vector<Named>& list, const Value& name)
{
    return name.isNothing() ? SkeletonData::none : indexOf(list, name.toText());
}

/// The enumerator whose position the name has in the list.
template <class Enum>
Enum enumOf(std::initializer_list<std::string_view> names, const std::string& name)
{
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw DecodeError("A skeleton knows no \"" + name + '"');
    return static_cast<Enum>(found - names.begin());
}

SkeletonData::Placement readPlacement(const Value& json)
{
    return {{json["x"].numberOr(0), json["y"].numberOr(0)},
            json["rotation"].numberOr(0),
            {json["scaleX"].numberOr(1), json["scaleY"].numberOr(1)}};
}

SkeletonData::Attachment readAttachment(const std::string& name, const Value& json,
                                        const SkeletonData::TextureSource& textures)
{
    SkeletonData::Attachment attachment{.name = name};
    if (json["type"].text() == "boundingbox") {
        const Value& numbers = json["vertices"];
        // The numbers are x and y in turn. An odd one at the end is dropped, so five numbers make
        // two corners.
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
            attachment.polygon.push_back({numbers.at(i).numberOr(0), numbers.at(i + 1).numberOr(0)});
        return attachment;
    }

    const std::string path = json["path"].textOr(name);
    attachment.texture = textures(path);
    if (!attachment.texture)
        throw DecodeError("The skeleton's picture \"" + path + "\" is missing");
    const Point center{attachment.texture.width() / 2, attachment.texture.height() / 2};
    // The rightmost transform acts first and moves the picture's middle to the origin, so
    // position, rotation and scale apply about the middle. A picture of 40 by 20 is shifted by -20
    // and -10.
    attachment.transform = readPlacement(json).transform() * Transform::placing(center * -1);
    return attachment;
}

// Numbers left out of translate, rotate and scale default to what changes nothing, as these are
// combined with the setup. An attachment is kept as its index in x, with -1 for a key that names
// none.
Point readKeyValue(const SkeletonData& data, Property property, const Value& key)
{
    switch (property) {
    case Property::translate: return {key["x"].numberOr(0), key["y"].numberOr(0)};
    case Property::rotate: return {key["angle"].numberOr(0)};
    case Property::scale: return {key["x"].numberOr(1), key["y"].numberOr(1)};
    case Property::alpha: return {key["alpha"].numberOr(1)};
    case Property::attachment: break;
    }
    return {static_cast<double>(optionalIndexOf(data.attachments, key["name"]))};
}

void readTimelines(const SkeletonData& data, const Value& json, bool ofSlot, int target,
                   SkeletonData::Animation& animation)
{
    for (const auto& [name, keys] : json.record()) {
        // The names must stand in the order of the enumerators, since the position is cast to the
        // enum.
        const auto property = enumOf<Property>({"translate", "rotate", "scale", "alpha", "attachment"}, name);
        // The target indexes the bones or the slots depending on the property, so a mismatch would
        // address the wrong list.
        if (ofSlot != (property == Property::alpha || property == Property::attachment))
            throw DecodeError("\"" + name + "\" is keyed on the wrong kind of thing");

        SkeletonData::Timeline timeline{property, target};
        for (const Value& key : keys.list()) {
            const auto ease = enumOf<Ease>({"linear", "smooth", "in", "out", "step"}, key["ease"].textOr("linear"));
            // An index cannot be blended: halfway from 2 to 5 would be 3.5. Attachments therefore
            // switch at their keys, whatever ease is given.
            timeline.keys.push_back({key["time"].numberOr(0), readKeyValue(data, property, key),
                                     property == Property::attachment ? Ease::step : ease});
        }
        // valueAt needs the keys in order of time, and at least one of them. Keys of equal time
        // stay in the order of the file, and the last of them wins from that time on.
        std::ranges::stable_sort(timeline.keys, {}, &SkeletonData::Key::time);
        if (!timeline.keys.empty())
            animation.timelines.push_back(std::move(timeline));
    }
}

SkeletonData::Animation readAnimation(const SkeletonData& data, const Value& json)
{
    SkeletonData::Animation animation{std::max(json["duration"].numberOr(0), 0.0)};
    for (const auto& [bone, timelines] : json["bones"].record())
        readTimelines(data, timelines, false, indexOf(data.bones, bone), animation);
    for (const auto& [slot, timelines] : json["slots"].record())
        readTimelines(data, timelines, true, indexOf(data.slots, slot), animation);
    return animation;
}

} // namespace

Transform SkeletonData::Placement::transform() const
{
    return Transform::placing(position, rotation * std::numbers::pi / 180, scale);
}

Point SkeletonData::Timeline::valueAt(double time) const
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end())
        return last.value;
    // The next key is later than the asked time and the last one is not, so the divisor is above
    // zero. With linear keys of 10 at time 1 and 20 at time 3, time 2 gives 15.
    return last.value + (next->value - last.value) * eased(last.ease, (time - last.time) / (next->time - last.time));
}

std::shared_ptr<const SkeletonData> SkeletonData::read(const Value& json, const TextureSource& textures)
{
    auto data = std::make_shared<SkeletonData>();
    // The parent is sought among the bones already added, so it must precede its children.
    // Skeleton::pose relies on that order.
    for (const Value& bone : json["bones"].list())
        data->bones.push_back(
            {bone["name"].toText(), optionalIndexOf(data->bones, bone["parent"]), readPlacement(bone)});
    if (data->bones.empty())
        throw DecodeError("The skeleton has no bones");

    for (const auto& [name, attachment] : json["attachments"].record())
        data->attachments.push_back(readAttachment(name, attachment, textures));
    for (const Value& slot : json["slots"].list())
        data->slots.push_back({slot["name"].toText(), indexOf(data->bones, slot["bone"].toText()),
                               optionalIndexOf(data->attachments, slot["attachment"]), slot["alpha"].numberOr(1)});
    for (const auto& [name, animation] : json["animations"].record())
        data->animations[name] = readAnimation(*data, animation);
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::read(const Value& json, const TextureAtlas& atlas,
                                                       const std::string& prefix)
{
    return read(json, [&](const std::string& path) { return atlas.getTexture(prefix + path); });
}

} // namespace fc::scene
