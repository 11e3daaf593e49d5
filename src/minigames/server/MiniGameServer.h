#pragma once

#include "foundation/promise/Promise.h"
#include "minigames/MiniGameController.h"
#include "minigames/server/ReplyShape.h"
#include "minigames/server/RequestOptions.h"

#include <functional>
#include <list>
#include <map>

namespace fc::inline foundation {
class HttpServer;
}

namespace fc::minigames {

class MiniGameAuthentificator;

/// The road to the game server. Requests go out strictly one after another, each with a number that its retries keep,
/// so that the server can tell a repeat from a new action. Only the login and error reports bypass the queue.
class MiniGameServer : public MiniGameController {
public:
    using Options = std::optional<RequestOptions>;
    /// Fields that are read only when the request's turn comes, once the replies before it have been handled: a
    /// request about something that an earlier one is still creating keeps its place, and names it as the server
    /// does. None at that moment drops the request, which fails with "cancelled" without being sent.
    using LateParams = std::function<std::optional<Record>()>;

    static constexpr double HTTP_TIMEOUT = 5000;
    /// The number of the last request accepted. It goes on counting across reboots.
    static inline unsigned qid = 0;

    explicit MiniGameServer(MiniGame& game);
    ~MiniGameServer() override;

    /// Whether a request failed because the host could not be reached, or sent no answer of the server's own: the
    /// server has said nothing about the request.
    static bool isHostFailure(const Err& error);

    /// Null until initHttpServer() is given an address.
    std::shared_ptr<HttpServer> http;
    const std::shared_ptr<MiniGameAuthentificator> authentificator;

    void initHttpServer(const std::string& restUrl);
    void dispose() override;

    /// These fulfil with the reply's data.
    Promise<Value> get(const std::string& uri, Record params = {}, Options options = {});
    Promise<Value> put(const std::string& uri, Record params = {}, Options options = {});
    virtual Promise<Value> post(const std::string& uri, Record params = {}, Options options = {});
    Promise<Value> del(const std::string& uri, Record params = {}, Options options = {});
    virtual Promise<Value> httpRequest(const std::string& method, const std::string& uri, Record params,
                                       Options options, LateParams late = {});

    /// Settles once every request handed in so far has been answered or has failed.
    Promise<> settled() const { return tail_; }

    /// The first login of a boot, and a later one. A bad login or a change of account reboots instead of settling.
    virtual Promise<> connection();
    Promise<> reconnection();

    /// The scores of the member's friends.
    Promise<Value> loadFriends(const std::string& prefix);
    Promise<> reportError(const Record& report);

protected:
    /// Declares the shape that the reply of a route such as "POST /league/end" must have; one of another shape fails
    /// as the host's, and is sent again. A route without one takes any record.
    void expectReplies(std::initializer_list<std::pair<std::string, ReplyShape>> shapes);
    /// Sees every reply of the pipeline and that of the login. This one takes the pushed messages out.
    virtual Value httpHandleResponse(const std::string& uri, Value json);
    virtual Value formatHttpResponseLog(const std::string& method, const std::string& uri, const Value& json) const;
    /// Whether the reply is this member's record. A reply about linking holds another account's login code.
    static bool describesMember(const std::string& uri, const Value& json);
    /// Adds the late fields to those of a request whose turn has come; false when there are none, and the request is
    /// dropped.
    static bool addLateParams(Record& params, const LateParams& late);

private:
    using Attempt = std::function<Promise<Value>()>;
    struct Request {
        std::string method;
        std::string uri;
        Record params;
        RequestOptions options;
    };
    struct Pending {
        Request request;
        Promise<Value> promise;
    };

    Promise<Value> once(const Request& request);
    Promise<Value> queue(Request request, LateParams late = {});
    Promise<Value> retry(const Attempt& attempt, RequestOptions options);
    bool isOnline(bool showNetworkError);
    Promise<Value> go(Request request);

    Promise<Value> attemptConnection(bool isFirstConnection);
    Promise<Value> connect(bool isFirstConnection);
    Promise<Value> onConnected(Value reply);

    /// Throws "request.invalidData" for a reply of another shape than its route's.
    void checkShape(const std::string& method, const std::string& uri, const Value& reply) const;

    Promise<> tail_;
    std::list<Pending> pending_;
    std::map<std::string, ReplyShape, std::less<>> shapes_;
};

} // namespace fc::minigames
