/*
 * Ties the player's account to outside identities through requests to the game server. A link
 * signs in to the outside service, posts the identity, and then records the id on the member,
 * switches account or lets the player settle a conflict in a dialog. Unlinking Facebook or the
 * games service asks first, and only then signs out and clears the local id. The parameters of a
 * login are gathered here as well, from the member, the device and the configuration.
 */
#include "minigames/authentificator/MiniGameAuthentificator.h"

#include "foundation/log/Log.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameUI.h"
#include "minigames/boot/MiniGameBoot.h"
#include "minigames/member/MiniGameMember.h"
#include "minigames/server/MiniGameServer.h"
#include "minigames/social/MiniGameFacebook.h"
#include "minigames/view/dialogs/VMiniGameLinkDialog.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "multiplatform/facebook/FacebookAPI.h"
#include "multiplatform/gamecenter/GameCenterAPI.h"

namespace fc::minigames {
namespace {

Log& logger = Log::named("minigames.MiniGameAuthentificator");

/// An empty text is left out of a request.
Value unlessEmpty(const std::string& text)
{
    return text.empty() ? Value() : Value(text);
}

bool namesAccount(const Value& reply)
{
    return reply["memberId"].truthy() && reply["c"].truthy();
}

Promise<> switchAccount(MiniGame& game, const Value& reply)
{
    return game.member->changeAccount(reply["memberId"].toText(), reply["c"].toText());
}

// Gives the ids with commas between them, as in "12,34" for two friends who use the app. With no
// such friend the text is empty, and the request leaves it out.
std::string playingFriends(const Member& member)
{
    std::string ids;
    for (const auto& person : member.facebookFriends)
        if (person->isAppUser)
            ids += (ids.empty() ? "" : ",") + person->id;
    return ids;
}

} // namespace

Promise<> MiniGameAuthentificator::login()
{
    if (!game.options.loginC.empty()) {
        // The reset comes first, so that it cannot wipe the code set below.
        game.member->reset();
        game.member->me->c = game.options.loginC;
    }
    return resolved();
}

Record MiniGameAuthentificator::getConnectParameters(bool isFirstConnection)
{
    const Member& me = *game.member->me;
    const auto& device = *game.external.device();
    return {{"c", unlessEmpty(me.c)},
            {"memberId", unlessEmpty(me.memberId)},
            {"version", game.build},
            {"device", unlessEmpty(device.type)},
            {"deviceSubType", unlessEmpty(device.subType)},
            {"pushToken", game.config["pushToken"]},
            {"lang", game.booter->getMemberLanguage(&me)},
            {"source", trackingSource()},
            {"firstConnection", isFirstConnection ? Value(true) : Value()},
            {"friends", unlessEmpty(playingFriends(me))}};
}

Value MiniGameAuthentificator::trackingSource() const
{
    // A copy, so the changes to `ref` below do not reach the configuration.
    Record query = game.config["query"].record();
    // Inside the social network's page, `ref` is the network's own.
    if (query["gameref"].truthy())
        query.set("ref", query["gameref"]);
    else if (game.config["inFacebook"].truthy())
        query.erase("ref");

    // A deep link wins over the start-up values, and in each a referrer wins over a plain source.
    for (const Record& values : {game.external.device()->deeplinking.params, query}) {
        // With the prefix "p_", a `ref` of "news" and a `subid` of "7" give "p_news_7"; without a
        // `subid` the result is "p_news".
        if (values["ref"].truthy()) {
            const std::string subId = values["subid"].truthy() ? "_" + values["subid"].toText() : "";
            return game.options.trackingSourcePrefix + values["ref"].toText() + subId;
        }
        if (values["s"].truthy())
            return values["s"];
    }
    return game.config["source"];
}

// The reply decides between four ends. With `ok` and an account the game switches to that account,
// and with `ok` alone the link is done. Without `ok`, a named account means a conflict for the
// player to settle, and no account means UNKNOWN_ERROR.
Promise<> MiniGameAuthentificator::link(const std::string& service, const std::string& login, const std::string& verif)
{
    logger.info("link:", service, login);
    const Record request{{"service", service}, {"login", login}, {"verif", unlessEmpty(verif)}, {"override", false}};
    return game.server->post("/linkService", request).then(this, [this, request](const Value& reply) -> Promise<> {
        logger.info("link: response", reply);
        if (reply["ok"].truthy()) {
            logger.info("link: ok");
            return namesAccount(reply) ? switchAccount(game, reply) : resolved();
        }
        return namesAccount(reply) ? resolveConflict(request, reply) : rejectedWith(Err::UNKNOWN_ERROR);
    });
}

// The promise returned is that of `choice`, which the dialog's handlers settle: overwriting gives
// it the result of a second request, and closing rejects it. `loadRemote` does not touch it.
Promise<> MiniGameAuthentificator::resolveConflict(const Record& request, const Value& reply)
{
    logger.info("link: showConfirm", reply);
    const Deferred<> choice;
    const auto dialog = game.theme().createLinkDialog();

    const auto loadRemote = [this, reply] {
        game.server->post("/linkService/reboot");
        return switchAccount(game, reply);
    };
    // The dialog holds this callback, so it captures a plain pointer; an owning one would form a
    // cycle and keep the dialog alive.
    const auto keepLocal = [this, request, choice, shown = dialog.get()] {
        game.ui->hideDialog(*shown, true);
        // The caller of `link` gets the server's answer this way, while the dialog gets a promise
        // that is already fulfilled.
        choice.resolve(overrideLink(request));
        return resolved();
    };
    dialog->setup({
        .service = request["service"].text(),
        .remote = game.member->getRemoteAccount(reply),
        .local = game.member->getLocalAccount(),
        .displayFn = {this, [this](const AccountSummary& account) { return game.member->getAccountDisplay(account); }},
        .loadFn = {this, loadRemote},
        .overwriteFn = {this, keepLocal},
    });
    dialog->signalClosed.addOnce(this, [choice] { choice.reject(Err::CANCELLED); });
    game.ui->showDialog(dialog, true);
    return choice.promise();
}

// The request comes by value, as the flag is set on it; service, login and proof stay those of the
// first attempt.
Promise<> MiniGameAuthentificator::overrideLink(Record request)
{
    request.set("override", true);
    return game.server->post("/linkService", std::move(request)).then(this, [](const Value& reply) {
        logger.info("link: override response", reply);
        if (!reply["ok"].truthy())
            throw Err(Err::UNKNOWN_ERROR);
    });
}

// Fulfils at the first confirmation without a request to the server. A refusal leads to the second
// question, and only a yes there posts the unlink; a second refusal rejects, so the callers'
// clean-up does not run.
Promise<> MiniGameAuthentificator::unlink(const std::string& service, Record params)
{
    logger.info("unlink:", service);
    params.set("service", service);
    game.ui->hideAllDialogs();
    return game.ui
        ->showConfirm(game.lang->t("lib.gamecenter.unlink.confirm"),
                      {.title = game.lang->t("lib.gamecenter.unlink.title")})
        .otherwise(this, [this, params]() -> Promise<> {
            return game.ui->showConfirm(game.lang->t("lib.gamecenter.unlink.warning")).then(this, [this, params] {
                return game.server->post("/unlinkService", params);
            });
        });
}

Promise<> MiniGameAuthentificator::linkFacebook(bool force)
{
    logger.info("linkFacebook:", force);
    return game.external.facebook()
        ->login(force)
        .then(this,
              [this](const multiplatform::FacebookLogin& user) {
                  return link("facebook", user.id, user.token).thenReturn(user.id);
              })
        .then(
            this,
            [this](const std::string& id) {
                // A failure in here goes straight to the caller: the handler beside it sees only
                // errors from the sign-in and the link, so a failed save does not sign the player
                // out.
                game.member->me->facebookId = id;
                return game.facebook->updateFriends().then(this, [this] { return game.member->save(); });
            },
            [this](const Err& error) {
                // As with the games service, a failing host is no refusal, and costs the player no new sign-in.
                if (!MiniGameServer::isHostFailure(error))
                    game.external.facebook()->logout();
                // Without the rethrow the caller would take the failed link for a success.
                throw error;
            });
}

Promise<> MiniGameAuthentificator::unlinkFacebook()
{
    logger.info("unlinkFacebook");
    // Reached whether the player ended the link here only or on the account too, so the local
    // traces go in both cases.
    return unlink("facebook").then(this, [this] {
        game.external.facebook()->logout();
        game.member->me->facebookId.clear();
        game.member->me->facebookFriends.clear();
        return game.member->save();
    });
}

Promise<> MiniGameAuthentificator::linkGamecenter(bool force)
{
    logger.info("linkGamecenter:", force);
    return game.external.gamecenter()->login(force).then(
        this, [this](const multiplatform::GameCenterPlayer& player) { return linkGamecenterWithPlayer(player); });
}

Promise<> MiniGameAuthentificator::linkGamecenterWithPlayer(const multiplatform::GameCenterPlayer& player)
{
    return link(game.external.gamecenter()->type, player.gameCenterId, player.token)
        .then(
            this,
            [this, player] {
                // A null pointer means there is nowhere to record the id; the link itself still
                // counts.
                if (std::string* linkedId = game.member->me->gamesServiceId(player.idName))
                    *linkedId = player.gameCenterId;
            },
            [this](const Err& error) {
                // The games service keeps a sign-out as the player's refusal at every later start. Only a refusal, his
                // or the server's, may cost him that; after a failure of the host he stays signed in, and a later
                // start links him.
                if (!MiniGameServer::isHostFailure(error))
                    game.external.gamecenter()->logout();
                throw error;
            });
}

Promise<> MiniGameAuthentificator::unlinkGamecenter()
{
    logger.info("unlinkGamecenter");
    return unlink(game.external.gamecenter()->type).then(this, [this] {
        game.external.gamecenter()->logout();
        if (std::string* linkedId = game.member->me->gamesServiceId(game.external.gamecenter()->idName))
            linkedId->clear();
        return game.member->save();
    });
}

Promise<> MiniGameAuthentificator::unlinkDevice()
{
    // This posts directly instead of going through `unlink`, which would hide the dialogs and ask.
    return game.external.device()->getDeviceId().then(this, [this](const std::string& deviceId) {
        return game.server->post("/unlinkService", {{"service", "device"}, {"deviceId", deviceId}});
    });
}

} // namespace fc::minigames
