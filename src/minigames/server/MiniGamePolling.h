#pragma once

#include "foundation/promise/Promise.h"
#include "minigames/MiniGameController.h"
#include "platform/runtime/Signal.h"

namespace fc::minigames {

/// Hands the server's pushed messages to their subscribers. A message is a record of `id`, `type` and `data`, with
/// `isOffline` true when it was waiting at the login. Messages ride on any reply; the poll is for quiet times.
class MiniGamePolling : public MiniGameController {
public:
    using MessageSignal = Signal<const Value&>;
    using Predicate = std::function<bool(const Value& message)>;

    using MiniGameController::MiniGameController;

    /// Polls at once, then at this interval. While polling, it only changes the interval.
    void start(double seconds = 1);
    void stop();
    bool isPolling() const { return polling_; }
    void dispose() override;

    /// The highest message id seen.
    unsigned pid() const { return pid_; }
    /// One poll.
    Promise<Value> get();
    void handleHttpResponse(const Value& messages, bool isConnectRequest);
    /// Dispatches the messages held so far, and holds no more. The boot calls it last.
    void release();

    /// The signal of the messages that match. Those of a queued filter wait for release(), as do those that no filter
    /// matches yet. A name that is taken keeps its first filter.
    MessageSignal& enrol(const std::string& name, Predicate matches, bool isQueued = true);
    MessageSignal& registerByType(const std::string& type, bool isQueued = true);
    void unregister(const std::string& name);

private:
    struct Filter {
        std::string name;
        Predicate matches;
        bool isQueued = true;
        MessageSignal signal;
    };

    void poll();
    void receive(Value message);
    void handleMessage(const Value& message);
    void acknowledge();

    std::vector<std::shared_ptr<Filter>> filters_;
    std::vector<Value> queue_;
    /// Owns the poll under way and the wait for the next, so that stop() can drop both.
    Lifetime loop_;
    double interval_ = 1;
    unsigned pid_ = 0;
    bool polling_ = false;
    bool queuing_ = true;
};

} // namespace fc::minigames
