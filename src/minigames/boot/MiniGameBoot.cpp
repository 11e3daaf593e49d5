/*
 * Takes the game from its start to ready in one chain of promises, and restarts it through a
 * reboot. The configuration and the display come first, then the two checks, then language,
 * interface, login and game assets side by side, and last what depends on the logged-in member.
 * Errors in the chain end in one handler, which shows an alert and reboots unless a reboot is
 * already under way. A reboot gives pending requests a limited time, disposes of the game and
 * calls the boot handler that was copied at construction.
 */
#include "minigames/boot/MiniGameBoot.h"

#include "foundation/log/Log.h"
#include "foundation/utils/ObjectUtils.h"
#include "foundation/utils/TimeUtils.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameDisplay.h"
#include "minigames/MiniGameErrors.h"
#include "minigames/MiniGameSound.h"
#include "minigames/MiniGameUI.h"
#include "minigames/assets/MiniGameAssets.h"
#include "minigames/authentificator/MiniGameAuthentificator.h"
#include "minigames/boot/BootConfig.h"
#include "minigames/member/MiniGameMember.h"
#include "minigames/payments/MiniGamePayments.h"
#include "minigames/server/MiniGamePolling.h"
#include "minigames/server/MiniGameServer.h"
#include "minigames/social/MiniGameFacebook.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/ads/AdsAPI.h"
#include "multiplatform/analytics/AnalyticsAPI.h"
#include "multiplatform/config/ConfigAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "multiplatform/network/NetworkAPI.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/tween/TweenClock.h"
#include "ui/controls/Button.h"
#include "ui/listeners/SyncClickListener.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace fc::minigames {
namespace {

Log& logger = Log::named("minigames.MiniGameBoot");

struct StageInfo {
    const char* timer;
    /// The stage's share of the progress bar.
    double weight;
};
// The order must be that of `Stage`, whose values index this table. The weights add up to 1, so
// the bar is full when every stage is done.
constexpr StageInfo stages[] = {
    {"boot:config", 0.2}, {"boot:ui", 0.1}, {"boot:game", 0.4}, {"boot:login", 0.2}, {"boot:logged", 0.1}};

constexpr double rebootDelay = 10;
/// Milliseconds for which a reboot waits for the answers to what was still to be sent, as long as one request may take.
constexpr double leavingGrace = MiniGameServer::HTTP_TIMEOUT;

/// A failure handler that logs the cause and fails with the type that the player is shown.
auto failAs(const char* type, const char* logLine)
{
    // The handler keeps the bare pointers, so both texts must outlive it, as literals do.
    return [=](const Err& cause) {
        logger.error(logLine, cause);
        throw Err(type, cause.toString());
    };
}

} // namespace

// The boot handler is copied here, so a later change to the static one does not affect the reboot
// of this game.
MiniGameBoot::MiniGameBoot(MiniGame& game) : MiniGameController(game), boot_(MiniGame::boot)
{
    if (!MiniGame::boot)
        throw std::logic_error("MiniGameBoot: MiniGame.boot cannot be null");
    game.external.device()->signalDeactivated.add(this, [this] { onDeactivated(); });
}

void MiniGameBoot::dispose()
{
    checks_.dispose();
    MiniGameController::dispose();
}

Promise<> MiniGameBoot::load()
{
    game.external.analytics()->event("boot", "load");
    // Starting from a fulfilled promise puts `loadInit` inside the chain, so that even what it
    // throws directly reaches `onLoadError`.
    return resolved()
        .then(this, [this] { return track(Stage::config, loadInit()); })
        .then(this, [this] { return checks_.validateNetwork(); })
        .then(this, [this] { return checks_.validateBuild(); })
        .then(this, [this] { return loadParallel(); })
        .then(this, [this] { return track(Stage::logged, loadLogged()); })
        .then(this, [this] { return onLoadComplete(); })
        .otherwise(this, [this](const Err& error) { return onLoadError(error); });
}

Promise<> MiniGameBoot::track(Stage stage, Promise<> work)
{
    const auto index = static_cast<std::size_t>(stage);
    logger.time(stages[index].timer);
    work.after(this, [index] { logger.timeEnd(stages[index].timer); });
    work.onProgress(this, [this, index](double progress) {
        // Half of the game stage counts 0.5 * 0.4 = 0.2. Each stage overwrites its own share, so
        // the stages can report in any order.
        progress_[index] = progress * stages[index].weight;
        game.ui->progressSplash(std::accumulate(progress_.begin(), progress_.end(), 0.0));
    });
    return work;
}

Promise<> MiniGameBoot::loadInit()
{
    logger.info("loadInit");
    BootConfig::takeLoginCode(game);
    // Covers a server made before the boot; one made in `initServer` gets the same call there, so
    // it happens once in either case.
    if (game.server)
        game.server->authentificator->init();

    game.display->init();
    game.assets->init();
    game.sounds->init();
    game.ui->setup();
    game.ui->showSplash();
    game.external.analytics()->launch(game.build);
    game.external.device()->preventSystemIdle();

    const auto display = resolved()
                             .then(this, [this] { return game.display->setup(); })
                             .then(this, [this] { game.sounds->initDisplay(); })
                             .otherwise(this, failAs(Err::LOAD_DISPLAY_FAILED, "loadInit: display failed"));
    // Runs beside the display, and each branch has its own error type to show the player.
    // `onInitLoaded` waits for both.
    const auto configuration =
        game.external.config()
            ->load()
            .then(this, [this](const Value& files) { BootConfig::merge(game, files); })
            .then(this, [this] { return initServer(); })
            .otherwise(this, failAs(Err::LOAD_CONFIG_INIT_FAILED, "loadInit: init config/server failed"));
    return all({display, configuration}).then(this, [this] { onInitLoaded(); });
}

Promise<> MiniGameBoot::initServer()
{
    if (!game.server) {
        game.server = std::make_shared<MiniGameServer>(game);
        game.server->authentificator->init();
    }
    game.server->initHttpServer(BootConfig::restUrl(game));
    return game.member->initShared();
}

void MiniGameBoot::onInitLoaded()
{
    if (LOG_CONFIG)
        logger.info("loadInit: config", game.config);
    BootConfig::configureServices(game);
    game.errors->init();
    game.payments->init();
    game.facebook->init();
}

void MiniGameBoot::addConfig(const Value& json)
{
    game.setConfig(ObjectUtils::merged({game.config, json}));
    // The payments were set up from the earlier configuration, so they are set up again after the
    // change.
    game.payments->init();
}

Promise<> MiniGameBoot::loadParallel()
{
    return all({loadLanguage(),
                track(Stage::ui, game.assets->loadStart().then(this, [this] { game.ui->initDisplay(); })),
                track(Stage::login, login()), track(Stage::game, game.assets->loadGame())});
}

Promise<> MiniGameBoot::login()
{
    logger.info("login:", game.config["inFacebook"]);
    game.options.loginInFacebook = game.config["inFacebook"].truthy();

    // When the network is required, an error ends the boot, and while the device is offline it is
    // replaced by NETWORK_NOT_CONNECTED. Otherwise the error is logged and the promise fulfils, so
    // the game starts without a connection.
    Promise<> connected = game.server->connection().otherwise(this, [this](const Err& error) {
        if (game.options.networkRequired)
            throw game.external.network()->isConnected() ? error : Err(Err::NETWORK_NOT_CONNECTED);
        logger.error("relogin: connection failed but network not required", error);
    });
    // A side branch for the analytics: the boot waits for `connected` only, not for the device id.
    connected.then(this, [this] { return game.external.device()->getDeviceId(); })
        .then(this, [this](const std::string& deviceId) {
            game.external.analytics()->login(game.serverId(), game.member->me->memberId, deviceId);
        });
    return connected;
}

Promise<> MiniGameBoot::loadLogged()
{
    logger.info("loadLogged");
    Member& me = *game.member->me;
    // An unknown registration time gives an age of 0 rather than one counted from the epoch.
    const double accountAge = me.registrationTime > 0 ? TimeUtils::now() - me.registrationTime : 0;
    game.external.ads()->init(game.config["ads"], me.isPayer, me.country, accountAge, game.external.device()->subType,
                              game.build);
    game.payments->initAfterConnect();

    me.language = getMemberLanguage(&me);
    if (game.theme().lang != me.language)
        game.setTheme(game.createTheme(me.language));

    // The language is asked for again after `loadConnected`, in case that changed it; if not, the
    // second call has nothing to load.
    return loadLanguage().then(this, [this] { return game.loadConnected(); }).then(this, [this] {
        return all({loadLanguage(), game.assets->loadConnected()});
    });
}

Promise<> MiniGameBoot::onLoadComplete()
{
    logger.info("onLoadComplete");
    game.ui->initAllAssets();
    game.ui->hideSplash();
    game.external.analytics()->event("boot", "ready");

    // `always` lets the game become ready even if `onReady` fails. Polling is released last, after
    // the game has been told.
    return game.server->authentificator->onReady().always(this, [this] {
        game.ui->showPendingPopups();
        logger.info("ready");
        game.ready();
        game.polling->release();
    });
}

Promise<> MiniGameBoot::onLoadError(const Err& error)
{
    logger.error("onLoadError", error);
    game.external.analytics()->event("boot", "error");
    const std::string type = MiniGameErrors::getErrorType(error);
    // A reboot is already on its way, so no alert is shown and the old boot stays pending.
    if (type == Err::REBOOTING)
        return Promise<>::endless();

    // These three say nothing about the game.
    if (type != Err::NETWORK_NOT_CONNECTED && type != Err::REQUEST_FAILED && type != Err::BAD_LOGIN) {
        // A failure of the program says more than its type. C++ keeps no trace of the stack that threw, so the report
        // carries what the exception says of itself, in the words with which such a trace begins.
        Log::setErrorMessage(error.kind == Err::Kind::exception ? error.toString() : type);
        game.errors->reportLog();
    }

    game.ui->showSplash("Error loading game");
    // An early error may find no member, or one without an id; the alert then says "null".
    const auto& me = game.member->me;
    const std::string id = me && !me->memberId.empty() ? me->memberId : "null";
    game.external.device()
        ->showAlert("ID: " + id + "\nError: " + game.errors->formatErrorMessage(error), "Loading error")
        .then(this, [this] { reboot(); });
    return Promise<>::endless();
}

bool MiniGameBoot::isValidLang(const std::string& language) const
{
    return std::ranges::count(game.options.languages, language) > 0;
}

// A language in the configuration wins over one in the member's data, and that over the member's
// `language`. Only the winner is tested: if the configuration says "xx" and the game has no "xx",
// the result is `langFallback`, even when the member's own language would do.
std::string MiniGameBoot::getMemberLanguage(const Member* member) const
{
    std::string language = member ? member->language : Member::DEFAULT_LANGUAGE;
    if (game.config["lang"].truthy())
        language = game.config["lang"].toText();
    else if (member && member->data["language"].truthy())
        language = member->data["language"].toText();
    return isValidLang(language) ? language : game.options.langFallback;
}

Promise<> MiniGameBoot::loadLanguage()
{
    return loadLanguage(getMemberLanguage(game.member->me.get()), true);
}

Promise<> MiniGameBoot::loadLanguage(const std::string& language, bool canFallback)
{
    logger.info("loadLanguage:", language, canFallback);
    if (game.lang->language() == language)
        return resolved();

    return game.assets->loadLanguage(language).then(
        this,
        [this, language](const Value& texts) {
            logger.info("loadLanguage: loaded", language);
            game.lang->change(language, texts);
            game.lang->setFilters(game.options.langFilters);
        },
        [this, canFallback](const Err& error) -> Promise<> {
            logger.warn("loadLanguage: failed", error);
            // The second try passes false, so a fallback that fails too keeps the present language
            // and fulfils, and the recursion ends.
            if (canFallback)
                return loadLanguage(game.options.langFallback, false);
            logger.info("loadLanguage: not changing on fail");
            return resolved();
        });
}

void MiniGameBoot::reboot()
{
    // The first call sets the flag; later calls find it set and only log.
    if (std::exchange(rebooting_, true))
        return logger.info("reboot already started");

    logger.info("reboot in 10ms");
    Loop::current().after(this, rebootDelay, [this] {
        // Holds its own copy of the handler, because `shutdown` disposes of the game before it
        // runs.
        const auto bootAgain = [boot = boot_] {
            if (boot)
                boot();
            else
                logger.error("No boot handler, MiniGame.boot is null");
        };
        // The squads' batches and the like are sent a moment after their last change; left to wait, they would go with
        // this game, and the next one would read the club without them.
        signalLeaving.dispatch();
        // Resolved by whichever comes first, the server's last answer or the end of the grace
        // period, so a request that hangs cannot block the reboot.
        const Deferred<> sent;
        game.server->settled().after(this, [sent] { sent.resolve(); });
        Loop::current().after(this, leavingGrace, [sent] { sent.resolve(); });
        sent.promise().after(this, [this, bootAgain] { shutdown().after(this, bootAgain).done(); });
    });
}

Promise<> MiniGameBoot::shutdown()
{
    Loop::current().tweens().killAll();
    // The static slot is emptied before the dispose, so no button can reach a listener that is
    // already disposed.
    if (const auto clicks = std::exchange(ui::Button::syncClickListener, nullptr))
        clicks->dispose();
    game.dispose();
    return game.display->stop();
}

void MiniGameBoot::onDeactivated()
{
    // Counted on the game's clock, which a date set meanwhile does not move.
    game.external.device()->signalActivated.addOnce(this, [this, leftAt = TimeUtils::now()] {
        const double limit = game.options.rebootAfterInactivityMs;
        // A limit of -1 switches this off. With 60000, an absence of 59999 does nothing and one of
        // 60000 reboots.
        if (game.external.device()->isNative() && limit != -1 && std::abs(TimeUtils::now() - leftAt) >= limit)
            reboot();
    });
}

} // namespace fc::minigames
