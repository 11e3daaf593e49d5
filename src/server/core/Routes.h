#pragma once

#include "platform/runtime/Json.h"
#include "server/core/Request.h"

namespace fc::server {

/// What is answered outside the game's envelope.
struct Page {
    std::string body;
    std::string contentType = "text/html; charset=utf-8";
    int status = 200;

    static Page json(const Value& value) { return {Json::stringify(value), "application/json"}; }
    static Page notFound() { return {"Not found", "text/plain", 404}; }
};

/// What the server answers. Each feature adds its own, in a function that Features.h names.
struct Routes {
    /// Gives the reply's `data`, a record, whose times are absolute: they are made relative on the way out.
    using Handler = std::function<Value(Request&)>;

    struct Route {
        Handler handler;
        /// Whether it can be asked without a session.
        bool open = false;
        /// The reply holds a secret, so it is not kept for a repeated request. The handler must bear running twice.
        bool secret = false;
    };

    /// The game's paths, under "/rest", by verb and path: "PUT /buildings".
    std::map<std::string, Route> rest;
    /// The host's other paths, by path alone. One that ends in "*" takes all that begin like it. An Err that a page
    /// throws is answered as `{"error": type}`.
    std::map<std::string, std::function<Page(Request&)>> pages;

    /// Run before each request of a member, to bring up to date what moves with the clock.
    /// Each asks for the member to change only when it has something to do.
    std::vector<std::function<void(World&, const Member&)>> catchUps;
    /// Run when the game has just started, which is when the client takes its balances from the server.
    std::vector<std::function<void(World&, Member&)>> arrivals;
    /// Add to the member's record that a login answers with.
    std::vector<std::function<void(World&, Member&, Value& record)>> logins;
    /// Run when a purchase is credited, with the name of the pack that it was made for, if any. They add to its
    /// message.
    std::vector<
        std::function<void(World&, Member&, const std::string& productId, const std::string& pack, Value& message)>>
        purchases;

    void add(const std::string& verbAndPath, Handler handler) { rest[verbAndPath] = {std::move(handler)}; }
};

} // namespace fc::server
