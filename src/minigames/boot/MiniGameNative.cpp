/*
 * Builds a chain of asset folders from the far end to the near one, since each folder takes the
 * next as a constructor argument, and then starts the game on it.
 */
#include "minigames/boot/MiniGameNative.h"

#include "foundation/loading/LocalSaveFolder.h"
#include "foundation/loading/VersionedFolder.h"
#include "minigames/MiniGame.h"
#include "minigames/assets/MiniGameAssets.h"

namespace fc::minigames::MiniGameNative {

Promise<> init(MiniGame& game, const std::string& remoteAssetsUrl)
{
    using Options = AssetFolder::Options;
    MiniGameAssets* assets = game.assets.get();
    const auto formatUri = [assets](const std::string& uri) { return assets->formatUri(uri); };
    const auto getVersion = [assets](const std::string& uri) { return assets->getVersion(uri); };

    const auto host = std::make_shared<RemoteFolder>(Options{.url = remoteAssetsUrl, .formatUri = {assets, formatUri}});
    const auto cache =
        std::make_shared<LocalSaveFolder>(Options{.url = "assets/", .formatUri = {assets, formatUri}}, host);
    // Only this outermost folder goes into the options; it holds the cache, which in turn holds
    // the host.
    game.options.assetsCustomFolder = std::make_shared<VersionedFolder>(
        Options{.url = "assets/", .localVersionUrl = "config/versions_light.json", .getVersion = {assets, getVersion}},
        cache);
    // Comes last, so that the folder chain is already in the options when the game starts.
    return game.init();
}

} // namespace fc::minigames::MiniGameNative
