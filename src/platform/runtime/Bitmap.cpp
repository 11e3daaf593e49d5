/*
 * Holds the one picture decoder, with none at the start. Installing null takes it away again, and
 * asking for it then throws DecodeError.
 */
#include "platform/runtime/Bitmap.h"

namespace fc::inline runtime {
namespace {

std::unique_ptr<PictureDecoder> installedDecoder;

} // namespace

void PictureDecoder::install(std::unique_ptr<PictureDecoder> decoder)
{
    installedDecoder = std::move(decoder);
}

PictureDecoder& PictureDecoder::installed()
{
    if (!installedDecoder)
        throw DecodeError("No picture decoder is installed");
    return *installedDecoder;
}

} // namespace fc::inline runtime
