#pragma once

#include "world/common/Sprite.h"

#include <nlohmann/json.hpp>

namespace world {

/// Writes a skeleton in which each picture has a bone and a slot of one name. See docs/skeletons.md.
class SkeletonFile {
public:
    /// A part is drawn over those added before it.
    void addPart(const std::string& name, const std::string& picture, Point position = {}, double alpha = 1);

    /// Keys go to the animation that was begun last.
    void beginAnimation(const std::string& name, double duration);
    void move(const std::string& part, double time, Point offset, const char* ease = "linear");
    void rotate(const std::string& part, double time, double degrees, const char* ease = "linear");
    void scale(const std::string& part, double time, Point factors, const char* ease = "linear");
    void fade(const std::string& part, double time, double alpha, const char* ease = "linear");
    void show(const std::string& part, double time, const std::string& picture);

    void save(const std::filesystem::path& file) const;

private:
    /// Keys may be given in any order.
    void addKey(const char* group, const std::string& part, const char* timeline, nlohmann::json key);

    nlohmann::json document_;
    std::string animation_;
};

} // namespace world
