#pragma once

#include "foundation/communication/Server.h"

namespace fc::inline foundation {

/// The game's REST protocol: every request is a form POST whose field `method` holds the verb.
///
/// A refusal by the server rejects with its type and its `params`. The transport's own failures are "request.failed",
/// "request.invalidData" and "request.nodata.noerror".
class HttpServer : public Server {
public:
    explicit HttpServer(std::string url, Value params = Record()) : Server(std::move(params)), url(std::move(url)) {}

    Promise<Value> request(const std::string& method, const std::string& uri, const Value& params = {},
                           double timeout = 0, bool root = false) override;

    /// The `error` of a reply, which is a text or a record, as an Err.
    static Err toErr(const Value& error);

    /// The path is appended as it is.
    std::string url;
    bool amf = false;
};

} // namespace fc::inline foundation
