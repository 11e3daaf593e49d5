#pragma once

#include "foundation/promise/Promise.h"

namespace fc::minigames {

class MiniGame;

namespace MiniGameNative {

/// Boots the game on a chain of asset folders: the bundle, then a download cache, then the asset host.
Promise<> init(MiniGame& game, const std::string& remoteAssetsUrl);

} // namespace MiniGameNative
} // namespace fc::minigames
