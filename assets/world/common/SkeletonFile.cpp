/*
 * Builds a skeleton as one JSON document in memory and writes it out on saving. Keys of every kind
 * go through addKey, which files them under the current animation, so beginAnimation has to come
 * before them. Missing levels of the document come into being on first access.
 */
#include "world/common/SkeletonFile.h"

#include "baker/Job.h"

#include <algorithm>

namespace world {

using nlohmann::json;

void SkeletonFile::addPart(const std::string& name, const std::string& picture, Point position, double alpha)
{
    document_["bones"].push_back({{"name", name}, {"x", position.x}, {"y", position.y}});
    document_["slots"].push_back({{"name", name}, {"bone", name}, {"attachment", picture}, {"alpha", alpha}});
    document_["attachments"][picture] = json::object();
}

void SkeletonFile::beginAnimation(const std::string& name, double duration)
{
    animation_ = name;
    document_["animations"][name]["duration"] = duration;
}

void SkeletonFile::move(const std::string& part, double time, Point offset, const char* ease)
{
    addKey("bones", part, "translate", {{"time", time}, {"x", offset.x}, {"y", offset.y}, {"ease", ease}});
}

void SkeletonFile::rotate(const std::string& part, double time, double degrees, const char* ease)
{
    addKey("bones", part, "rotate", {{"time", time}, {"angle", degrees}, {"ease", ease}});
}

void SkeletonFile::scale(const std::string& part, double time, Point factors, const char* ease)
{
    addKey("bones", part, "scale", {{"time", time}, {"x", factors.x}, {"y", factors.y}, {"ease", ease}});
}

void SkeletonFile::fade(const std::string& part, double time, double alpha, const char* ease)
{
    addKey("slots", part, "alpha", {{"time", time}, {"alpha", alpha}, {"ease", ease}});
}

void SkeletonFile::show(const std::string& part, double time, const std::string& picture)
{
    // A picture that no part starts with still gets its entry here; showing one again leaves a
    // single entry.
    document_["attachments"][picture] = json::object();
    addKey("slots", part, "attachment", {{"time", time}, {"name", picture}});
}

void SkeletonFile::addKey(const char* group, const std::string& part, const char* timeline, json key)
{
    json& keys = document_["animations"][animation_][group][part][timeline];
    // First access leaves a null here, and nlohmann's insert throws on anything but an array.
    if (keys.is_null())
        keys = json::array();
    // Inserting before the first later key keeps the times ascending. With keys at 0 and 1, one at
    // 0.5 goes between them, and another at 0.5 goes after that one.
    const auto later = std::find_if(keys.begin(), keys.end(), [&](json& other) { return other["time"] > key["time"]; });
    keys.insert(later, std::move(key));
}

void SkeletonFile::save(const std::filesystem::path& file) const
{
    writeFile(file, document_.dump());
}

} // namespace world
