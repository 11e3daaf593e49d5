#pragma once

#include "platform/runtime/DecodeError.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace fc::inline runtime {

/// Decoded pixels: rows from the top without padding, four bytes each in the order red, green, blue, alpha. The
/// colours are premultiplied by alpha.
struct Bitmap {
    static constexpr int bytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    /// A transparent picture.
    Bitmap(int width, int height) : width(width), height(height), pixels(offsetOf(0, height)) {}

    std::uint8_t* pixel(int x, int y) { return pixels.data() + offsetOf(x, y); }
    const std::uint8_t* pixel(int x, int y) const { return pixels.data() + offsetOf(x, y); }

private:
    std::size_t offsetOf(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * bytesPerPixel; }
};

/// Turns PNG and JPEG files into pixels. The desktop layer installs the real one.
class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;

    /// Throws DecodeError.
    virtual Bitmap decode(std::string_view file) = 0;

    static void install(std::unique_ptr<PictureDecoder> decoder);
    /// Throws DecodeError while none is installed.
    static PictureDecoder& installed();
};

} // namespace fc::inline runtime
