#pragma once

#include "platform/runtime/Bitmap.h"

#include <string>
#include <string_view>

namespace fc::inline runtime {

/// The baker's own picture file: "FCPX", the width and the height as little-endian 32-bit words, then one zstd frame
/// of the premultiplied rows. It opens about ten times faster than a PNG, for the atlases that a player waits for.
namespace PixelFile {

constexpr std::string_view extension = "pixels";

std::string encode(const Bitmap& bitmap, int level = 9);
/// Throws DecodeError.
Bitmap decode(std::string_view file);

} // namespace PixelFile

} // namespace fc::inline runtime
