#pragma once

#include "foundation/Err.h"
#include "platform/runtime/Lifetime.h"

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace fc::inline foundation {

/// The settlement record behind every Promise and Deferred. It holds its value untyped, so that the machinery is
/// compiled once. A handler that gives a promise hands back its `Resolver::Ptr`, which is adopted.
class Resolver : public std::enable_shared_from_this<Resolver> {
public:
    using Ptr = std::shared_ptr<Resolver>;
    /// Gets the settled record, and gives what the derived record is resolved with.
    using Handler = std::function<std::any(Resolver& settled)>;

    /// One registration. An outcome without a handler passes through to the derived record at once.
    struct Consequence {
        Owner owner;
        Handler onFulfilled;
        Handler onRejected;
        std::function<void(double)> onProgress;
        Ptr derived;
    };

    static Ptr make();
    ~Resolver();

    bool completed() const { return state_ != State::pending; }
    bool resolved() const { return state_ == State::fulfilled; }
    bool rejected() const { return state_ == State::rejected; }
    const std::any& value() const { return value_; }
    const Err& reason() const { return reason_; }
    double currentProgress() const { return progress_; }

    /// The first to settle the record wins; later calls do nothing.
    void resolve(std::any value);
    void reject(Err reason);
    void progress(double progress);

    /// Registers the handlers and gives the derived record.
    Ptr then(Owner owner, Handler onFulfilled, Handler onRejected = {}, std::function<void(double)> onProgress = {});

    Ptr always(Owner owner, std::function<void()> onCompleted);
    Ptr wait(double milliseconds);
    Ptr timeout(double milliseconds);
    Ptr silent();
    Ptr log(std::string category, std::string identifier);
    void done();

private:
    enum class State : char { pending, fulfilled, rejected };

    void adopt(const Ptr& other);
    void complete(State state);
    void copyOutcome(const Resolver& source);
    /// Gives true when the outcome has passed through and settled the derived record.
    bool trigger(Consequence& consequence);
    void transform(const Owner& owner, const Handler& handler, Resolver& derived);

    State state_ = State::pending;
    double progress_ = 0;
    std::any value_;
    Err reason_;
    std::vector<Consequence> consequences_;
};

} // namespace fc::inline foundation
