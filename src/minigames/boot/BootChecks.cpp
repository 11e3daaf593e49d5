/*
 * Holds the boot until the network and the build allow it to go on. Each check returns at once
 * when its condition is met, and otherwise loads the language before it shows an alert. Where the
 * boot must not continue, the check returns an endless promise, and a reboot or the store takes
 * over.
 */
#include "minigames/boot/BootChecks.h"

#include "foundation/log/Log.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameUI.h"
#include "minigames/boot/MiniGameBoot.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "multiplatform/network/NetworkAPI.h"
#include "platform/runtime/Numbers.h"

#include <fmt/format.h>

namespace fc::minigames {
namespace {

Log& logger = Log::named("minigames.MiniGameBoot");

} // namespace

Promise<> BootChecks::validateNetwork()
{
    if (!game.options.networkRequired || game.external.network()->isConnected())
        return resolved();

    return game.booter->loadLanguage()
        .after(this,
               [this] {
                   return game.external.device()->showAlert(
                       game.lang->st("Internet is required to continue.", "lib.error.network.notConnected"), {},
                       game.lang->st("Ok", "lib.general.ok"), false);
               })
        .then(this, [this] {
            // Still offline, so the whole check starts over and its promise stands for this one.
            if (!game.external.network()->isConnected())
                return validateNetwork();
            // The configuration was loaded without the host, so start afresh.
            game.booter->reboot();
            // `reboot` only schedules the restart, so the boot must be held here until then.
            return Promise<>::endless();
        });
}

Promise<> BootChecks::validateBuild()
{
    // An absent setting counts as 0, which holds back no build. With build 120, a required 100 and
    // a recommended 130 only recommend; a required 125 would force the update.
    const double required = buildSetting("required").numberOr(0);
    const double recommended = buildSetting("recommended").numberOr(0);
    if (!game.external.device()->isNative() || (required <= game.build && recommended <= game.build))
        return resolved();

    logger.info("validateBuild: build:", game.build, "required:", required, "recommended:", recommended);
    game.ui->showSimpleBackground();
    game.ui->hideSplash();
    return game.booter->loadLanguage().after(
        this, [this, required] { return required > game.build ? requireUpdate(required) : recommendUpdate(); });
}

Promise<> BootChecks::requireUpdate(double required)
{
    const std::string message =
        fmt::format("{} (v{} / v{})", game.lang->st("Update required to continue.", "lib.update.required.text"),
                    numberText(game.build), numberText(required));
    return game.external.device()
        ->showAlert(message, game.lang->st("Update required", "lib.update.required.title"),
                    game.lang->st("Update", "lib.update.button"))
        .then(this, [this] {
            // An address set for this kind of device wins over the store.
            if (const Value& url = buildSetting("urls"); url.truthy())
                game.goUrl(url.toText());
            else
                game.external.device()->goToStore();
            game.ui->showSplash(game.lang->st("Update required", "lib.update.required.text"));
            // Never settles, so a player who comes back without updating is still at the splash.
            return Promise<>::endless();
        });
}

Promise<> BootChecks::recommendUpdate()
{
    return game.external.device()
        ->showAlert(game.lang->st("A new version is available", "lib.update.recommended.text"),
                    game.lang->st("Update available", "lib.update.recommended.title"))
        .then(this, [this] { game.ui->hideSimpleBackground(); });
}

// Looks up the name first and the device's sub-type second, so each sub-type can have limits and
// an address of its own.
const Value& BootChecks::buildSetting(std::string_view name) const
{
    return game.config["builds"][name][game.external.device()->subType];
}

} // namespace fc::minigames
