/*
 * Empties and compares draw lists, and packs colours into premultiplied bytes.
 */
#include "platform/scene/render/DrawList.h"

#include <cstring>

namespace fc::scene {
namespace {

// The sizes must agree before any bytes are read, and empty vectors skip memcmp, which must not be
// given null pointers.
template <class T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// 0.5 becomes 127.5 + 0.5, so 128; zero, negative numbers and NaN become 0.
std::uint8_t toByte(float channel)
{
    if (channel >= 1)
        return 255;
    // Positive here, so the cast rounds half up.
    return channel > 0 ? static_cast<std::uint8_t>(channel * 255 + 0.5F) : 0; // NOLINT(bugprone-incorrect-roundings)
}

} // namespace

Rgba8 premultiplied(Rgba color)
{
    return {toByte(color.red * color.alpha), toByte(color.green * color.alpha), toByte(color.blue * color.alpha),
            toByte(color.alpha)};
}

// The background stays as it was, and the vectors keep their capacity.
void DrawList::clear()
{
    width = height = 0;
    vertices.clear();
    indices.clear();
    constants.clear();
    commands.clear();
}

bool DrawList::operator==(const DrawList& other) const
{
    return width == other.width && height == other.height && background == other.background &&
           sameBytes(vertices, other.vertices) && sameBytes(indices, other.indices) &&
           sameBytes(constants, other.constants) && commands == other.commands;
}

} // namespace fc::scene
