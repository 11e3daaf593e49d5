#pragma once

#include "foundation/promise/Promise.h"

namespace fc::inline foundation {

/// What carries requests to a game server.
class Server : public Lifetime {
public:
    explicit Server(Value params = Record()) : defaultParams(std::move(params)) {}
    virtual ~Server() = default;

    /// Gives the reply's `data`, or with `root` the whole reply.
    virtual Promise<Value> request(const std::string& method, const std::string& uri, const Value& params = {},
                                   double timeout = 0, bool root = false) = 0;

    /// Sent with every request.
    Value defaultParams;
};

} // namespace fc::inline foundation
