#include "platform/desktop/Pictures.h"

#include "platform/runtime/Files.h"

#include <SDL_image.h>

#include <cstring>

namespace fc::desktop {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int longestSide = 8192;

/// The bytes that lie beyond the file's end are left out.
std::uint32_t bigEndian(std::string_view file, std::size_t at, std::size_t count)
{
    std::uint32_t value = 0;
    for (const char byte : file.substr(std::min(at, file.size()), count))
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

std::uint32_t longestSideOfPng(std::string_view file)
{
    constexpr std::size_t sizeAt = 16;
    return std::max(bigEndian(file, sizeAt, 4), bigEndian(file, sizeAt + 4, 4));
}

/// Walks the segments as far as the frame header, passing over stray bytes as the decoder does.
std::uint32_t longestSideOfJpeg(std::string_view file)
{
    for (std::size_t at = file.find('\xFF'); at != file.npos; at = file.find('\xFF', at)) {
        const std::uint32_t marker = bigEndian(file, ++at, 1);
        const bool isFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame)
            return std::max(bigEndian(file, at + 4, 2), bigEndian(file, at + 6, 2));
        const bool hasLength = marker > 0x01 && marker != 0xFF && (marker < 0xD0 || marker > 0xD9);
        if (hasLength)
            at += 1 + bigEndian(file, at + 1, 2);
    }
    return 0;
}

Surface load(std::string_view file)
{
    // SDL_image knows a dozen other formats, none of which a download should be able to reach.
    const bool png = file.starts_with("\x89PNG");
    if (!png && !file.starts_with("\xFF\xD8"))
        throw DecodeError("The picture is neither a PNG nor a JPEG");
    // A small file may claim gigabytes of pixels, so its header is read before the decoder allocates them.
    if ((png ? longestSideOfPng(file) : longestSideOfJpeg(file)) > longestSide)
        throw DecodeError("The picture is too large");

    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    Surface surface(png ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source), SDL_FreeSurface);
    SDL_RWclose(source);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        throw DecodeError(std::string("The picture is damaged: ") + SDL_GetError());
    return surface;
}

} // namespace

SdlPictureDecoder::SdlPictureDecoder()
{
    // Loading the codecs on first use would not be safe on worker threads.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Bitmap SdlPictureDecoder::decode(std::string_view file)
{
    const Surface surface = load(file);
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* in =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        std::uint8_t* out = bitmap.pixel(0, y);
        // Nearly every pixel is either opaque or clear, and needs no arithmetic.
        for (int left = bitmap.width; left > 0; --left, in += Bitmap::bytesPerPixel, out += Bitmap::bytesPerPixel) {
            const int alpha = in[3];
            if (alpha == 0)
                continue;
            std::memcpy(out, in, Bitmap::bytesPerPixel);
            for (int channel = 0; alpha < 255 && channel < 3; ++channel)
                out[channel] = (in[channel] * alpha + 127) / 255;
        }
    }
    return bitmap;
}

void savePng(const Bitmap& bitmap, const std::filesystem::path& file)
{
    std::vector<std::uint8_t> straight = bitmap.pixels;
    for (std::size_t i = 0; i < straight.size(); i += Bitmap::bytesPerPixel) {
        const int alpha = straight[i + 3];
        for (int channel = 0; alpha > 0 && alpha < 255 && channel < 3; ++channel)
            straight[i + channel] = std::min((straight[i + channel] * 255 + alpha / 2) / alpha, 255);
    }

    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), bitmap.width, bitmap.height, 32,
                                                             bitmap.width * Bitmap::bytesPerPixel,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw FileError("Cannot write " + file.string() + ": " + SDL_GetError());
}

} // namespace fc::desktop
