#pragma once

#include "platform/runtime/Bitmap.h"

#include <filesystem>

namespace fc::desktop {

/// Reads PNG and JPEG. Safe to call from any thread.
class SdlPictureDecoder final : public PictureDecoder {
public:
    SdlPictureDecoder();
    Bitmap decode(std::string_view file) override;
};

/// Throws FileError.
void savePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace fc::desktop
