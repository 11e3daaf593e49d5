/*
 * The steps here work on the game's `config`: the login code is taken out of it first, the loaded
 * files are then merged into it, and the server's address and the services' settings are read from
 * the result. The order matters, since a login code left in would stay in the merged
 * configuration, and a setting read too early would miss the files.
 */
#include "minigames/boot/BootConfig.h"

#include "foundation/loading/AssetFolder.h"
#include "foundation/log/Log.h"
#include "foundation/meta/JSONUtils.h"
#include "foundation/utils/ObjectUtils.h"
#include "minigames/MiniGame.h"
#include "minigames/assets/MiniGameAssets.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "multiplatform/facebook/FacebookAPI.h"
#include "multiplatform/offerwall/OfferWallAPI.h"
#include "multiplatform/videos/VideosAPI.h"

namespace fc::minigames::BootConfig {
namespace {

Log& logger = Log::named("minigames.MiniGameBoot");

void pointAtAssetHost(MiniGame& game)
{
    AssetFolder* last = game.options.assetsCustomFolder.get();
    if (!last || !game.config["staticUrl"].truthy())
        return;
    // Only the last folder of the chain gets the host; with A falling back to B and B to C, the
    // address of C changes.
    while (last->fallback)
        last = last->fallback.get();
    last->url = game.config["staticUrl"].toText();
}

// Without a list for the device's sub-type, `providers` keeps what it held.
void readProviders(const MiniGame& game, const Value& section, std::vector<std::string>& providers)
{
    if (const Value& names = section["providers"][game.external.device()->subType]; names.truthy())
        JSONUtils::fromJSON(providers, names);
}

} // namespace

void takeLoginCode(MiniGame& game)
{
    if (const Value& code = game.config["query"]["c"]; code.truthy()) {
        // Copied out before the erase, which destroys the value that `code` refers to.
        game.options.loginC = code.toText();
        game.config.slot("query").erase("c");
    }
}

void merge(MiniGame& game, const Value& files)
{
    logger.info("initConfig");
    if (files.has("versions"))
        game.assets->setVersions(files["versions"]);

    Value merged = files["config"].record();
    for (const auto& [name, file] : files.record())
        if (name != "config" && name != "versions")
            ObjectUtils::extend(true, merged, file);
    // Applied last, so the start-up values win: a `lang` of "en" in a file gives way to "fr" at
    // the start.
    ObjectUtils::extend(true, merged, game.config);
    game.setConfig(std::move(merged));
}

std::string restUrl(const MiniGame& game)
{
    if (game.external.device()->handlesHTTPS())
        return game.config["restUrl"].textOr();
    // During the boot this throw surfaces as LOAD_CONFIG_INIT_FAILED.
    if (!game.config["restUrlHttp"].truthy())
        throw std::runtime_error("initServer: missing restUrlHttp in config");
    return game.config["restUrlHttp"].toText();
}

void configureServices(MiniGame& game)
{
    const Value& config = game.config;
    pointAtAssetHost(game);

    auto& facebook = *game.external.facebook();
    // An absent key keeps the value that the service already has.
    facebook.appId = config["fbAppId"].textOr(facebook.appId);
    facebook.appName = config["fbAppName"].textOr(facebook.appName);
    facebook.graphPrefix = config["fbGraphPrefix"].textOr(facebook.graphPrefix);

    if (const Value& settings = config["videos"]; settings.truthy()) {
        auto& videos = *game.external.videos();
        videos.cooldown = settings["cooldown"].numberOr(0);
        // A 0, like an absent value, leaves the default.
        const double minDuration = settings["minDuration"].numberOr(0);
        videos.creditOnCloseMinTime = minDuration != 0 ? minDuration : videos.defaultCreditOnCloseMinTime;
        readProviders(game, settings, videos.providers);
    }
    readProviders(game, config["offerwall"], game.external.offerwall()->providers);
}

} // namespace fc::minigames::BootConfig
