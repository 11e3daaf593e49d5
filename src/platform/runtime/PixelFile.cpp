/*
 * Packs a bitmap into a small fixed header and one zstd frame, and unpacks it again. Both
 * directions share the header layout through putWord and wordAt, so a change to one needs the same
 * change in the other. decode compares the sizes that the header and the frame claim before it
 * creates the bitmap, then checks what was really unpacked.
 */
#include "platform/runtime/PixelFile.h"

#include <zstd.h>

namespace fc::inline runtime {
namespace {

constexpr std::string_view magic = "FCPX";
constexpr std::size_t headerSize = magic.size() + 8;
constexpr std::uint32_t longestSide = 8192;

void putWord(std::string& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>(value >> shift & 0xFF));
}

std::uint32_t wordAt(std::string_view file, std::size_t at)
{
    std::uint32_t value = 0;
    // Goes from the highest byte down. Without the unsigned cast, a byte of 0x80 or more could be
    // sign-extended and overwrite the other bits.
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(file[at + i]);
    return value;
}

} // namespace

std::string PixelFile::encode(const Bitmap& bitmap, int level)
{
    std::string out(magic);
    putWord(out, static_cast<std::uint32_t>(bitmap.width));
    putWord(out, static_cast<std::uint32_t>(bitmap.height));
    // Room for the worst case that zstd can produce; the unused end is cut off after packing.
    out.resize(headerSize + ZSTD_compressBound(bitmap.pixels.size()));
    const std::size_t packed = ZSTD_compress(out.data() + headerSize, out.size() - headerSize, bitmap.pixels.data(),
                                             bitmap.pixels.size(), level);
    if (ZSTD_isError(packed))
        throw DecodeError(std::string("The picture cannot be packed: ") + ZSTD_getErrorName(packed));
    out.resize(headerSize + packed);
    return out;
}

Bitmap PixelFile::decode(std::string_view file)
{
    if (file.size() < headerSize || !file.starts_with(magic))
        throw DecodeError("The picture is not a pixel file");
    const std::uint32_t width = wordAt(file, magic.size()), height = wordAt(file, magic.size() + 4);
    // The limit also keeps the casts to int and the product below in range: at most 8192 * 8192 =
    // 67108864 pixels.
    if (width == 0 || height == 0 || width > longestSide || height > longestSide)
        throw DecodeError("The picture's size is out of range");

    // The size is checked before anything is allocated, and the frame must fill the rest of the file exactly.
    const std::string_view frame = file.substr(headerSize);
    const std::size_t bytes = std::size_t{width} * height * Bitmap::bytesPerPixel;
    // zstd reports an unknown size or an error as a huge value, which fails these comparisons as
    // well. A cut-off frame or extra bytes after it are refused here.
    if (ZSTD_getFrameContentSize(frame.data(), frame.size()) != bytes ||
        ZSTD_findFrameCompressedSize(frame.data(), frame.size()) != frame.size())
        throw DecodeError("The picture is damaged");
    Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
    const std::size_t unpacked = ZSTD_decompress(bitmap.pixels.data(), bytes, frame.data(), frame.size());
    if (ZSTD_isError(unpacked) || unpacked != bytes)
        throw DecodeError("The picture is damaged");
    return bitmap;
}

} // namespace fc::inline runtime
