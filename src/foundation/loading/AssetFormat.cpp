/*
 * Supplies the table from extension to decoder that RemoteFolder uses for its background work. A
 * decoder fills the one field of Asset that suits its kind and lets exceptions pass to
 * RemoteFolder, which turns them into a rejected load.
 */
#include "foundation/loading/AssetFormat.h"

#include "platform/runtime/Amf.h"
#include "platform/runtime/Audio.h"
#include "platform/runtime/Bitmap.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/PixelFile.h"
#include "platform/runtime/Xml.h"

namespace fc::inline foundation {

namespace {

Asset asIs(std::string bytes)
{
    return {.value = std::move(bytes)};
}

Asset json(const std::string& bytes)
{
    return {.value = Json::parse(bytes)};
}

Asset amf(const std::string& bytes)
{
    return {.value = Amf::decode(bytes)};
}

Asset xml(const std::string& bytes)
{
    return {.xml = std::make_shared<XmlElement>(Xml::parse(bytes))};
}

Asset picture(const std::string& bytes)
{
    return {.bitmap = std::make_shared<Bitmap>(PictureDecoder::installed().decode(bytes))};
}

Asset pixels(const std::string& bytes)
{
    return {.bitmap = std::make_shared<Bitmap>(PixelFile::decode(bytes))};
}

// Has an entry of its own because an unlisted extension falls to "default", which would hand the
// bundle over as bytes.
Asset codeBundle(const std::string&)
{
    throw DecodeError("Code bundles cannot be loaded");
}

} // namespace

// RemoteFolder calls this in its constructor, so the sound card exists before that folder's first
// decode.
AssetFormats defaultAssetFormats()
{
    // The sound card is made on first use, which must not happen on several workers at once.
    Audio::installed();
    const auto sound = [](const std::string& bytes) { return Asset{.sound = Audio::installed().decode(bytes)}; };
    return {{"default", asIs},  {"atlas", asIs}, {"html", asIs},        {"txt", asIs},    {"json", json},
            {"fnt", xml},       {"xml", xml},    {"amf", amf},          {"png", picture}, {"jpg", picture},
            {"pixels", pixels}, {"mp3", sound},  {"bundle", codeBundle}};
}

} // namespace fc::inline foundation
