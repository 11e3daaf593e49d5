#pragma once

#include <string_view>

namespace fc::minigames {

/// How one request travels through the pipeline. Times are milliseconds.
struct RequestOptions {
    static constexpr double defaultTimeout = -1;

    /// Shares the promise of an identical request that is still pending.
    bool once = false;
    /// Writes nothing to the log, and the game shows no error for it.
    bool silent = false;
    /// Further attempts after a failure that may pass.
    int retries = 1;
    double retryDelay = 0;
    /// 0 for none.
    double timeout = defaultTimeout;
    /// Tells the server the last pushed message seen, so that newer ones ride on the reply.
    bool polling = true;
    /// Shows the network notice when the device is offline or the attempts are used up.
    bool showNetworkError = true;
    /// A refusal of this type is an answer that the caller awaits: it is logged as such, and the game shows nothing.
    /// It names a constant, since the request may wait in the queue.
    std::string_view expectedRefusal;
    /// For what the player cannot do again: the game keeps the request on the device until the server has answered
    /// it, and sends it again after a later login when the host failed. Its fields are those given at once.
    bool keepUntilAnswered = false;
};

} // namespace fc::minigames
