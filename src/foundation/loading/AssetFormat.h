#pragma once

#include "foundation/loading/Asset.h"

#include <functional>
#include <map>

namespace fc::inline foundation {

/// Decodes one kind of file, and throws when it cannot. It runs on a worker thread.
using AssetFormat = std::function<Asset(std::string bytes)>;
/// By extension, in lower case. "default" serves all others, and gives the bytes.
using AssetFormats = std::map<std::string, AssetFormat>;

/// Texts, JSON, XML, AMF, pictures (PNG, JPEG and the baker's pixel files) and sounds. Code bundles are refused: the
/// program loads no code.
AssetFormats defaultAssetFormats();

} // namespace fc::inline foundation
