/*
 * Shows failures to the player and sends them to the server as a log with facts about the device.
 * An uncaught error takes both ways: the report is started first, then the box opens whose closing
 * reboots the game. handleError(), handleWarning() and the handlers built on them show an error
 * without reporting it. A report that fails is kept in a local store, which the constructor opens
 * and init() reads on a later run. Sending needs a connection and game.server; without either,
 * reportError() rejects.
 */
#include "minigames/MiniGameErrors.h"

#include "foundation/log/Log.h"
#include "foundation/utils/LocalData.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameUI.h"
#include "minigames/boot/MiniGameBoot.h"
#include "minigames/member/MiniGameMember.h"
#include "minigames/server/MiniGameServer.h"
#include "minigames/view/dialogs/VMiniGameDialog.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/config/ConfigAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "multiplatform/network/NetworkAPI.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/System.h"
#include "platform/runtime/Utf8.h"
#include "platform/runtime/Window.h"
#include "platform/scene/Stage.h"

#include <fmt/format.h>

namespace fc::minigames {
namespace {

Log& logger = Log::named("minigames.MiniGameErrors");

/// In characters.
constexpr std::size_t reportLimit = 150000;

} // namespace

MiniGameErrors::MiniGameErrors(MiniGame& game) : MiniGameController(game)
{
    Log::logUncaughtErrors(Callback<void(const Err&)>(this, [this](const Err& error) { onUncaughtError(error); }));
    // Elsewhere the pointer stays null, which init() and onUncaughtError() test before they use
    // it.
    if (game.external.device()->isUnlimitedSharedObject())
        unreportedError_ = game.external.device()->getLocalData("error");
}

void MiniGameErrors::init()
{
    if (!unreportedError_)
        return;
    unreportedError_->load().then(this, [this] {
        const Value& log = unreportedError_->data["log"];
        if (!log.truthy())
            return;
        // The store is cleared only after the server has taken the report, so a failed attempt
        // leaves the log for the next start.
        reportError(log.toText(), "Report on boot").then(this, [this] {
            unreportedError_->clear();
            unreportedError_->save();
        });
    });
}

void MiniGameErrors::handleError(const Err& error, const std::string& text, bool rebootOnError)
{
    // Showing an error can itself throw. The catch below only logs that, because callers count on
    // getting control back.
    try {
        logger.debug("handleError:", error, text);
        if (isIgnored(error))
            return;
        if (isWarning(error)) {
            handleWarning(error, text);
            return;
        }

        // Ignored errors and warnings have returned by now, so rebootOnError has no effect on
        // them. The box can be null, and then there is nothing whose closing could reboot.
        const auto box = game.ui->showError(error, text);
        if (box && rebootOnError)
            box->signalClosed.addOnce(this, [this] { game.booter->reboot(); });
    } catch (...) {
        logger.error("handleError: failed", Err::fromException(std::current_exception()));
    }
}

std::shared_ptr<VMiniGameDialog> MiniGameErrors::handleWarning(const Err& error, const std::string& text,
                                                               const std::string& title)
{
    logger.debug("handleWarning:", error, text);
    return game.ui->showWarning(error, text, title);
}

MiniGameErrors::Handler MiniGameErrors::getHandleError(std::string text, bool rebootOnError)
{
    return Callback<void(const Err&)>(this, [this, text = std::move(text), rebootOnError](const Err& error) {
        handleError(error, text, rebootOnError);
        // Rethrowing keeps the promise behind this handler rejected, so that later stages do not
        // run as if the step had succeeded.
        throw error;
    });
}

MiniGameErrors::Handler MiniGameErrors::getHandleWarning(std::string text, std::string title)
{
    return Callback<void(const Err&)>(this, [this, text = std::move(text), title = std::move(title)](const Err& error) {
        handleWarning(error, text, title);
        throw error;
    });
}

std::string MiniGameErrors::getErrorType(const Err& error)
{
    if (!error.message.empty())
        return error.message;
    for (const char* key : {"text", "error"})
        if (error.data[key].truthy())
            return error.data[key].toText();
    return {};
}

std::string MiniGameErrors::formatErrorMessage(const Err& error) const
{
    std::string type = getErrorType(error);
    if (type.empty())
        return Json::stringify(error.data);
    // For the type "notReady" this tries "error.notReady", then "lib.error.notReady", and without
    // either text returns "notReady".
    for (const std::string& key : {"error." + type, "lib.error." + type})
        if (game.lang->has(key))
            return game.lang->t(key, error.params());
    return type;
}

void MiniGameErrors::onUncaughtError(const Err& error)
{
    // The flag is set before anything else happens, so an error raised while the first one is
    // being reported or shown ends here and cannot start a second round.
    if (std::exchange(reported_, true))
        return;
    reportLog().otherwise(this, [this] {
        if (unreportedError_) {
            unreportedError_->data.set("log", Log::logs());
            unreportedError_->save();
        }
    });
    handleError(error, {}, true);
}

Promise<> MiniGameErrors::reportLog()
{
    return reportError(Log::logs(), Log::errorMessage());
}

Promise<> MiniGameErrors::reportError(const std::string& message, const std::optional<std::string>& title)
{
    const bool connected = game.external.network()->isConnected();
    if (!connected || !game.server) {
        logger.warn("reportError: could not report error: connected:", connected,
                    "http:", game.server && game.server->http);
        return rejectedWith(Err::NETWORK_NOT_CONNECTED);
    }

    const auto& me = game.member->me;
    const Screen screen = game.stage.window().screen();
    // The member id has three cases: 0 while there is no member, an empty Value for a member
    // without an id, and otherwise the id.
    return game.server->reportError({
        {"memberId", !me                    ? Value(0)
                     : me->memberId.empty() ? Value()
                                            : Value(me->memberId)},
        {"title", title},
        {"error", shorten(message)},
        {"config", Json::stringify(game.external.config()->getVersions())},
        {"build", game.build},
        {"device", game.external.device()->subType},
        {"os", System::os()},
        {"runtime", System::version()},
        {"screen", fmt::format("{}x{}@{}", screen.width, screen.height, screen.dpi)},
    });
}

std::string MiniGameErrors::shorten(const std::string& log)
{
    if (Utf8::length(log) <= reportLimit)
        return log;

    constexpr std::size_t half = reportLimit / 2;
    // The limit counts characters, not bytes, so the cuts are made in decoded text, where they
    // cannot split a multi-byte character.
    const std::u32string text = Utf8::decode(log);

    // The head ends at the last line break up to character 75000, provided that this is at 37500
    // or later; an earlier one would cost too much text, and the cut is then made at 75000
    // exactly.
    const std::size_t headBreak = text.rfind(U'\n', half);
    const std::size_t headEnd = headBreak != text.npos && headBreak >= half / 2 ? headBreak : half;
    // The tail mirrors this. With 200000 characters the search starts at 125000, a break up to
    // 162500 is accepted and the tail begins behind it; failing that, it begins at 125000.
    const std::size_t tailBreak = text.find(U'\n', text.size() - half);
    const std::size_t tailStart = tailBreak <= text.size() - half / 2 ? tailBreak + 1 : text.size() - half;
    return Utf8::encode(text.substr(0, headEnd) + U"\n[...]\n" + text.substr(tailStart));
}

} // namespace fc::minigames
