#pragma once

#include "platform/scene/Matrix.h"
#include "platform/scene/texture/Texture.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fc::inline runtime {
class Value;
}

namespace fc::scene {

class TextureAtlas;

/// What a skeleton file holds, shared by every Skeleton made from it. docs/skeletons.md describes the file.
struct SkeletonData {
    /// Stands for "none" among the indexes.
    static constexpr int none = -1;

    /// The rotation is in degrees.
    struct Placement {
        Point position;
        double rotation = 0;
        Point scale{1, 1};

        Transform transform() const;
    };

    struct Bone {
        std::string name;
        int parent = none;
        Placement setup;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        int attachment = none;
        double alpha = 1;
    };

    /// A picture, or a bounding box when it has a polygon.
    struct Attachment {
        std::string name;
        Texture texture;
        Transform transform;
        std::vector<Point> polygon;
    };

    enum class Ease { linear, smooth, in, out, step };
    enum class Property { translate, rotate, scale, alpha, attachment };

    /// A property of one number keeps it in x.
    struct Key {
        double time = 0;
        Point value;
        Ease ease = Ease::linear;
    };

    struct Timeline {
        Property property = Property::translate;
        /// The index of a bone or of a slot.
        int target = 0;
        std::vector<Key> keys;

        Point valueAt(double time) const;
    };

    struct Animation {
        double duration = 0;
        std::vector<Timeline> timelines;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Attachment> attachments;
    std::map<std::string, Animation, std::less<>> animations;

    using TextureSource = std::function<Texture(const std::string& path)>;

    /// These throw DecodeError for a name that refers to nothing, a missing texture included.
    static std::shared_ptr<const SkeletonData> read(const Value& json, const TextureSource& textures);
    static std::shared_ptr<const SkeletonData> read(const Value& json, const TextureAtlas& atlas,
                                                    const std::string& prefix = {});
};

} // namespace fc::scene
