#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

/// Switches of test builds, which outlive reboots. All are off in the product.
namespace fc::minigames::MiniGameTesting {

struct Resolution {
    int width = 0;
    int height = 0;
};

inline bool ENABLED = false;
/// Replaces the recommended asset definition.
inline std::optional<std::string> ASSETS_DEFINITION;
/// The one chosen last.
inline std::optional<Resolution> RESOLUTION;
/// Resizes the window. While it is set, a debug key applies the first resolution.
inline std::function<void(int width, int height)> RESIZE_HANDLER;
inline constexpr std::array<Resolution, 6> RESOLUTIONS{
    {{540, 960}, {720, 960}, {1242, 2208}, {1440, 2560}, {1536, 2048}, {2048, 2732}}};

} // namespace fc::minigames::MiniGameTesting
