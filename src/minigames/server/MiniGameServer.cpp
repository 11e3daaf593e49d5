/*
 * Sends the game's requests to its server one at a time, repeats those that fail for a passing
 * reason, and logs the member in. A request gets its number in queue(), waits for the one before
 * it, and then runs through retry() and go(), which checks the reply's shape and hands the pushed
 * messages to the polling before the caller sees the rest. An expired session is renewed in the
 * middle of a retry, so the connect request bypasses the queue. initHttpServer() must have been
 * given a URL before anything can be sent; until then the server counts as offline.
 */
#include "minigames/server/MiniGameServer.h"

#include "foundation/communication/HttpServer.h"
#include "foundation/log/Log.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameDisplay.h"
#include "minigames/MiniGameErrors.h"
#include "minigames/MiniGameUI.h"
#include "minigames/authentificator/MiniGameAuthentificatorGameCenter.h"
#include "minigames/boot/MiniGameBoot.h"
#include "minigames/member/MiniGameMember.h"
#include "minigames/server/MiniGamePolling.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "multiplatform/gamecenter/GameCenterAPI.h"
#include "multiplatform/network/NetworkAPI.h"
#include "platform/runtime/Json.h"

#include <optional>

namespace fc::minigames {
namespace {

Log& logger = Log::named("minigames.MiniGameServer");

constexpr double connectTimeout = 15000;

// Runs while the server is being constructed, so the game's options and external API must be ready
// by then.
std::shared_ptr<MiniGameAuthentificator> chooseAuthentificator(MiniGame& game)
{
    if (game.options.loginServiceGameCenterEnabled && game.external.gamecenter()->isAvailable())
        return std::make_shared<MiniGameAuthentificatorGameCenter>(game);
    return std::make_shared<MiniGameAuthentificator>(game);
}

// Both retry() and isHostFailure() rest on this list, so a type added here is repeated and also
// counted as a failure of the host. Errors outside it go to the caller at once.
bool mayPass(const std::string& errorType)
{
    // A reply of another shape than the route's came from something else than the server, as a gateway's page does:
    // it is sent again like one. Its repeat is safe, since the server keeps its answer to a request's number.
    return errorType == Err::REQUEST_FAILED || errorType == Err::REQUEST_INVALID_DATA ||
           errorType == Err::REQUEST_NODATA_NOERROR || errorType == Err::SESSION_EXPIRED ||
           Err::isPassingRefusal(errorType);
}

} // namespace

MiniGameServer::MiniGameServer(MiniGame& game) : MiniGameController(game), authentificator(chooseAuthentificator(game))
{
    using Kind = ReplyShape::Kind;
    // What the framework's readers take from its routes; the game adds its own.
    const ReplyShape guild{{"guildId", Kind::text}, {"members", Kind::list}};
    expectReplies({
        {"POST /connect", {{"memberId", Kind::text}, {"sid", Kind::text, false}}},
        {"GET /messages", {{"messages", Kind::list}}},
        {"GET /guilds", guild},
        {"PUT /guilds", guild},
        {"POST /guilds", guild},
        {"POST /guilds/join", guild},
        {"POST /guilds/rights", guild},
        {"GET /guilds/ranking", {{"list", Kind::list}}},
        {"GET /guilds/find", {{"list", Kind::list}}},
    });
}

void MiniGameServer::expectReplies(std::initializer_list<std::pair<std::string, ReplyShape>> shapes)
{
    // A route given again replaces its earlier shape, so a game can override those of the
    // constructor.
    for (const auto& [route, shape] : shapes)
        shapes_.insert_or_assign(route, shape);
}

void MiniGameServer::checkShape(const std::string& method, const std::string& uri, const Value& reply) const
{
    // The key is the method, a space and the exact path, as in "GET /guilds". A route without a
    // shape passes unchecked.
    const auto shape = shapes_.find(method + " " + uri);
    if (shape == shapes_.end())
        return;
    // The messages pushed to the member ride on any reply, and are the pipeline's, not the route's: a route that gives
    // its teams by their ids would take them for one more team, and every reply that came while another device's news
    // waited would be refused.
    std::optional<Value> own;
    if (reply.has("polling")) {
        own = reply;
        // Only the copy loses the messages; httpHandleResponse() still reads them from the reply
        // itself.
        own->erase("polling");
    }
    if (const auto wrong = shape->second.mismatch(own ? *own : reply)) {
        logger.warn("http: reply of another shape than the route's", method, uri, *wrong);
        throw Err(Err::REQUEST_INVALID_DATA);
    }
}

MiniGameServer::~MiniGameServer() = default;

bool MiniGameServer::isHostFailure(const Err& error)
{
    const std::string type = MiniGameErrors::getErrorType(error);
    return mayPass(type) || type == Err::NETWORK_NOT_CONNECTED;
}

void MiniGameServer::initHttpServer(const std::string& restUrl)
{
    // Without a URL no client is made, and isOnline() then refuses requests as it does without a
    // network.
    if (restUrl.empty())
        return logger.warn("initHttpServer: restUrl is null");
    http = std::make_shared<HttpServer>(restUrl);
    http->amf = game.options.networkAmfEnabled;
}

void MiniGameServer::dispose()
{
    authentificator->dispose();
    MiniGameController::dispose();
}

Promise<Value> MiniGameServer::get(const std::string& uri, Record params, Options options)
{
    return httpRequest("GET", uri, std::move(params), options);
}

Promise<Value> MiniGameServer::put(const std::string& uri, Record params, Options options)
{
    return httpRequest("PUT", uri, std::move(params), options);
}

Promise<Value> MiniGameServer::post(const std::string& uri, Record params, Options options)
{
    return httpRequest("POST", uri, std::move(params), options);
}

Promise<Value> MiniGameServer::del(const std::string& uri, Record params, Options options)
{
    return httpRequest("DELETE", uri, std::move(params), options);
}

Promise<Value> MiniGameServer::httpRequest(const std::string& method, const std::string& uri, Record params,
                                           Options options, LateParams late)
{
    // A request with late parameters never shares a pending one, whatever its `once` says, because
    // its fields are not known until its turn comes.
    const Request request{method, uri, std::move(params), options.value_or(RequestOptions())};
    if (late)
        return queue(request, std::move(late));
    return request.options.once ? once(request) : queue(request);
}

// Gives an identical request that is still pending the same promise instead of sending it twice.
// Method, path and parameters must all be equal; the options are not compared.
Promise<Value> MiniGameServer::once(const Request& request)
{
    for (const auto& [other, promise] : pending_) {
        if (other.method == request.method && other.uri == request.uri && other.params == request.params) {
            if (!request.options.silent)
                logger.info("request already pending:", request.uri, request.params);
            return promise;
        }
    }
    // The entry keeps the parameters as the caller gave them, since queue() numbers its own copy.
    // With the qid in it, no two requests would ever be equal.
    const auto entry = pending_.insert(pending_.end(), {request, queue(request)});
    // The iterator is held until the request settles, so pending_ must be a container whose
    // iterators survive other insertions and erasures.
    entry->promise.after(this, [this, entry] { pending_.erase(entry); });
    return entry->promise;
}

Promise<Value> MiniGameServer::queue(Request request, LateParams late)
{
    // The number is given once, before the first attempt, and the attempts share this request. A
    // repeat therefore carries the same qid, by which the server can recognise it.
    request.params.set("qid", ++qid);
    const auto queued = std::make_shared<Request>(std::move(request));
    const Attempt attempt = [this, queued] {
        return isOnline(queued->options.showNetworkError) ? go(*queued) : rejectedWith(Err::NETWORK_NOT_CONNECTED);
    };
    // The turn comes when the previous request has settled, its retries and any reconnection
    // included. The late fields are asked for just once, at that moment, so that they reflect what
    // earlier replies changed; repeats send the same values.
    auto reply = tail_.after(this, [this, attempt, queued, late = std::move(late)]() -> Promise<Value> {
        if (!addLateParams(queued->params, late))
            return rejectedWith(Err::CANCELLED);
        return retry(attempt, queued->options);
    });
    // The next request waits for this one, which keeps the order of the calls.
    tail_ = reply;
    return reply;
}

bool MiniGameServer::addLateParams(Record& params, const LateParams& late)
{
    if (!late)
        return true;
    const std::optional<Record> fields = late();
    // No record means that the request is no longer wanted: it rejects as cancelled without being
    // sent, though its number is used up. An empty record lets it go on unchanged.
    if (!fields)
        return false;
    for (const auto& [key, value] : *fields)
        params.set(key, value);
    return true;
}

// Runs the attempt and, after a passing failure, calls itself with one retry less. With retries at
// 2, the attempts find 2, 1 and 0 left, so the third failure is final; with 0 there is a single
// attempt.
Promise<Value> MiniGameServer::retry(const Attempt& attempt, RequestOptions options)
{
    return attempt().otherwise(this, [this, attempt, options](const Err& error) mutable {
        const std::string type = MiniGameErrors::getErrorType(error);
        if (!mayPass(type))
            throw error;
        if (options.retries-- <= 0) {
            if (options.showNetworkError)
                game.ui->showNetworkError();
            throw error;
        }

        Promise<> prepared = delay(options.retryDelay);
        // A renewed session costs a retry like any other failure. With none left, as for a poll,
        // the error goes to the caller without a reconnection.
        if (type == Err::SESSION_EXPIRED) {
            logger.info("retry: reconnect");
            prepared = prepared.then(this, [this] { return reconnection(); });
        }
        return prepared.after(this, [this, attempt, options] { return retry(attempt, options); });
    });
}

bool MiniGameServer::isOnline(bool showNetworkError)
{
    // Checked anew before each attempt, since the network may go while a request waits.
    if (http && game.external.network()->isConnected())
        return true;
    logger.warn("online: not connected");
    if (showNetworkError)
        game.ui->showNetworkError();
    return false;
}

// Takes the request by value, so the pid is set on this attempt's copy alone and a repeat sends
// the highest id known by then.
Promise<Value> MiniGameServer::go(Request request)
{
    const RequestOptions& options = request.options;
    if (options.polling)
        request.params.set("pid", game.polling->pid());
    if (!options.silent)
        logger.info("http:", request.method, request.uri, request.params);

    // The default is only a marker that stands for HTTP_TIMEOUT; a caller's own value, such as the
    // poll's 1000, passes unchanged.
    const double timeout = options.timeout == RequestOptions::defaultTimeout ? HTTP_TIMEOUT : options.timeout;
    return http->request(request.method, request.uri, request.params, timeout)
        .then(
            this,
            [this, method = request.method, uri = request.uri, silent = options.silent](const Value& reply) {
                if (!silent)
                    logger.info("http: response", method, uri, formatHttpResponseLog(method, uri, reply));
                // This must come before the messages are handed on: a misshapen reply throws here,
                // delivers nothing, and is sent again by retry().
                checkShape(method, uri, reply);
                return httpHandleResponse(uri, reply);
            },
            [silent = options.silent, expected = options.expectedRefusal](const Err& error) -> Value {
                if (silent)
                    throw error;
                if (!expected.empty() && error.is(expected))
                    logger.info("http: refused", error);
                else
                    logger.warn("http: error", error);
                throw error;
            });
}

Value MiniGameServer::httpHandleResponse(const std::string&, Value json)
{
    // Subscribers get the messages before the caller gets its reply. The field is then removed, so
    // callers see only the route's own data.
    game.polling->handleHttpResponse(json["polling"], json["connect"].truthy());
    json.erase("polling");
    return json;
}

Value MiniGameServer::formatHttpResponseLog(const std::string&, const std::string&, const Value& json) const
{
    return json;
}

bool MiniGameServer::describesMember(const std::string& uri, const Value& json)
{
    // A reply with "c" from "/connect" gives true; the same reply from "/linkService/add" gives
    // false.
    return json.has("c") && !uri.starts_with("/linkService");
}

Promise<> MiniGameServer::connection()
{
    logger.info("connection");
    // The network dialog is off here, so whoever asked for the connection has to deal with the
    // failure.
    return retry([this] { return attemptConnection(true); }, {.showNetworkError = false});
}

Promise<> MiniGameServer::reconnection()
{
    logger.info("reconnection");
    // There is no retry of its own here, because the retry() that asked for it already counts the
    // attempts.
    return attemptConnection(false);
}

Promise<Value> MiniGameServer::attemptConnection(bool isFirstConnection)
{
    logger.info("attemptConnection");
    const Promise<Value> reply =
        isOnline(false) ? connect(isFirstConnection) : rejectedWith(Err::NETWORK_NOT_CONNECTED);
    reply.then(this, [] { logger.info("attemptConnection: success"); });
    return reply.otherwise(this, [this](const Err& error) {
        logger.warn("attemptConnection: failed", error);
        if (error.is(Err::BAD_LOGIN)) {
            game.member->reset();
            game.booter->reboot();
        } else if (error.is("connect.changeAccount")) {
            game.member->changeAccount(error.params()["memberId"].textOr(), error.params()["c"].textOr());
        } else {
            throw error;
        }
        // The reboot or the change of account takes over from here. The promise never settles, so
        // a request waiting for this reconnection is not sent again, and those queued behind it
        // stay where they are.
        return Promise<Value>::endless();
    });
}

Promise<Value> MiniGameServer::connect(bool isFirstConnection)
{
    // The order matters: login() has to fulfil before the authentificator is asked for its connect
    // parameters.
    return authentificator->login()
        .then(this, [this] { return game.external.device()->getDeviceId(); })
        .then(this,
              [this, isFirstConnection](const std::string& deviceId) {
                  logger.info("connect: query", game.config["query"]);
                  Record params = authentificator->getConnectParameters(isFirstConnection);
                  if (!deviceId.empty())
                      params.set("deviceId", deviceId);
                  if (const std::string driver = game.display->driverInfo(); !driver.empty())
                      params.set("displayInfo", driver);
                  logger.info("connect: params", params);
                  // Sent past the queue on purpose of order: a reconnection happens while the
                  // request at the head of the queue waits for it, and a queued connect would wait
                  // for that request in turn.
                  return http->request("POST", "/connect", params, connectTimeout);
              })
        .then(this, [this](const Value& reply) { return onConnected(reply); });
}

Promise<Value> MiniGameServer::onConnected(Value reply)
{
    // The "data" field may arrive as JSON text; it is parsed here so that later readers find a
    // record.
    if (reply["data"].isText())
        reply.set("data", Json::parse(reply["data"].text()));
    logger.info("connect: success", reply);
    checkShape("POST", "/connect", reply);

    // A running game ignores member records, so the identity and the session are taken from the reply itself.
    Member& me = *game.member->me;
    const std::string memberId = reply["memberId"].textOr();
    // Worked out before fromJSON() can touch the member. From "5" to "7" the account changes; from
    // an empty id to "7" it is a first login.
    const bool accountChanges = !me.memberId.empty() && me.memberId != memberId;
    game.member->fromJSON(reply);
    // A reply that lacks either field leaves the member's present value in place.
    me.sid = reply["sid"].textOr(me.sid);
    me.c = reply["c"].textOr(me.c);
    // Later requests take the session from these defaults, which is how a request repeated after a
    // reconnection gets the new one.
    http->defaultParams.set("sid", me.sid);
    // Comes after the identity and session are set, so that subscribers to the messages see the
    // new ones.
    reply = httpHandleResponse("/connect", std::move(reply));

    return authentificator->postLogin().then(this, [this, reply, memberId, accountChanges] {
        if (accountChanges) {
            logger.info("connect: changing account, rebooting");
            return game.member->changeAccount(memberId, game.member->me->c).thenReturn(reply);
        }
        // A new login code must survive even a run that never saves.
        game.member->localSave();
        return resolvedWith(reply);
    });
}

Promise<Value> MiniGameServer::loadFriends(const std::string& prefix)
{
    return post("/load/friends", {{"prefix", prefix}});
}

Promise<> MiniGameServer::reportError(const Record& report)
{
    if (!http)
        return rejectedWith(Err::NETWORK_NOT_CONNECTED);
    // A report goes out directly, so a request stuck in the queue cannot hold it up. It is neither
    // numbered nor retried here.
    return http->request("POST", "/log/error", report, 0);
}

} // namespace fc::minigames
