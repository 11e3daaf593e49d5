/*
 * Settles the records behind promises and carries outcomes along their chains. A call to then()
 * makes a derived record and a consequence that owns it, which waits in the list until complete()
 * takes it, or is triggered at once if the outcome is known. There trigger() either queues the
 * handler on the loop or copies the outcome to the derived record. A queued handler runs in
 * transform(), and what it returns or throws settles the derived record in turn. The first outcome
 * of a record stands, which timeout() relies on.
 */
#include "foundation/promise/Resolver.h"

#include "foundation/log/Log.h"
#include "foundation/promise/PromiseLog.h"
#include "platform/runtime/Loop.h"

#include <iterator>

namespace fc::inline foundation {

namespace {

Log& logger = Log::named("promise.Resolver");
Log& promiseLogger = Log::named("promise.Promise");

// Throwing from a later tick keeps the exception away from transform(), which would turn it into a
// rejection of the derived record.
void rethrowOutsideTheChain(const std::exception_ptr& thrown)
{
    Loop::current().nextTick(Owner::forever(), [thrown] { std::rethrow_exception(thrown); });
}

// The value goes into the log when it is free-form data. Models have no text form.
Value loggable(const std::any& value)
{
    if (const auto* text = std::any_cast<std::string>(&value))
        return *text;
    const auto* data = std::any_cast<Value>(&value);
    return data ? *data : Value();
}

} // namespace

Resolver::Ptr Resolver::make()
{
    return std::make_shared<Resolver>();
}

Resolver::~Resolver()
{
    // Each pending record owns the next of its chain. Only the outermost destructor frees them, one after another.
    thread_local std::vector<Consequence>* orphans = nullptr;
    // A record freed while another destructor is looping hands over its consequences and returns,
    // so the depth of the calls does not grow with the length of the chain.
    if (orphans) {
        std::ranges::move(consequences_, std::back_inserter(*orphans));
        return;
    }
    orphans = &consequences_;
    while (!consequences_.empty()) {
        // The consequence is moved out and popped before it dies at the end of the pass, because
        // its death can append the next ones to this same vector.
        const Consequence last = std::move(consequences_.back());
        consequences_.pop_back();
    }
    orphans = nullptr;
}

void Resolver::resolve(std::any value)
{
    if (completed())
        return;
    // A handler that returned a promise arrives here as a Ptr. This record then stays pending and
    // takes the other's outcome later.
    if (const auto* other = std::any_cast<Ptr>(&value))
        return adopt(*other);
    value_ = std::move(value);
    complete(State::fulfilled);
}

void Resolver::reject(Err reason)
{
    if (completed())
        return;
    reason_ = std::move(reason);
    complete(State::rejected);
}

void Resolver::adopt(const Ptr& other)
{
    if (other.get() == this) {
        const Err error("A Promise cannot be resolved with itself.", {}, Err::Kind::exception);
        logger.error(error);
        return reject(error);
    }
    // The handler holds this record strongly, so it lives at least as long as the other one can
    // still settle it.
    const Handler follow = [self = shared_from_this()](Resolver& settled) {
        settled.resolved() ? self->resolve(settled.value_) : self->reject(settled.reason_);
        return std::any();
    };
    other->then(Owner::forever(), follow, follow);
}

void Resolver::copyOutcome(const Resolver& source)
{
    state_ = source.state_;
    value_ = source.value_;
    reason_ = source.reason_;
    progress_ = resolved() ? 1 : progress_;
}

void Resolver::complete(State state)
{
    state_ = state;
    // A rejected record keeps the progress last reported: one that failed at 0.4 stays at 0.4.
    progress_ = resolved() ? 1 : progress_;

    // The outcome runs depth first through the links that have no handler for it, on a stack of our own because a
    // chain can be of any length.
    struct Visit {
        Ptr record;
        std::vector<Consequence> consequences;
        std::size_t next = 0;
    };
    std::vector<Visit> stack;
    // The list is taken out before anything runs, since a progress handler may call then() on this
    // record; with the state already set, that call triggers directly instead of adding to the
    // list.
    stack.push_back({shared_from_this(), std::exchange(consequences_, {})});
    while (!stack.empty()) {
        Visit& visit = stack.back();
        if (visit.next == visit.consequences.size()) {
            stack.pop_back();
            continue;
        }
        // The index moves on before the visit can be interrupted by a deeper one. Neither
        // reference is used after the push below, which may move the visits.
        Consequence& consequence = visit.consequences[visit.next++];
        if (visit.record->trigger(consequence))
            stack.push_back({consequence.derived, std::exchange(consequence.derived->consequences_, {})});
    }
}

bool Resolver::trigger(Consequence& consequence)
{
    if (resolved() && consequence.onProgress && consequence.owner.alive())
        consequence.onProgress(1);

    // The derived record waits for the queued handler, so the walk in complete() must not go
    // further down this link.
    if (Handler& handler = resolved() ? consequence.onFulfilled : consequence.onRejected) {
        Loop::current().enqueue([self = shared_from_this(), owner = consequence.owner, handler = std::move(handler),
                                 derived = consequence.derived] { self->transform(owner, handler, *derived); });
        return false;
    }
    // The derived record may have been settled on its own, for instance by cancel(), and its
    // consequences have then been dealt with.
    if (consequence.derived->completed())
        return false;
    // Copying instead of calling resolve() avoids recursion: true tells complete() to visit the
    // derived record's consequences next.
    consequence.derived->copyOutcome(*this);
    return true;
}

void Resolver::transform(const Owner& owner, const Handler& handler, Resolver& derived)
{
    // The owner is checked when the queue reaches the handler, as it may have gone since the
    // handler was queued.
    if (!owner.alive())
        return;
    try {
        derived.resolve(handler(*this));
    } catch (const Err& error) {
        derived.reject(error);
    } catch (...) {
        // This is a fault in the program rather than a refusal, and a chain that nobody ends would hide it.
        const Err error = Err::fromException(std::current_exception());
        logger.error("handler:", error);
        derived.reject(error);
    }
}

Resolver::Ptr Resolver::then(Owner owner, Handler onFulfilled, Handler onRejected,
                             std::function<void(double)> onProgress)
{
    Ptr derived = make();
    Consequence consequence{std::move(owner), std::move(onFulfilled), std::move(onRejected), std::move(onProgress),
                            derived};
    // The result of trigger() can be ignored here, because a record just made has no consequences
    // to visit.
    if (completed())
        trigger(consequence);
    else
        consequences_.push_back(std::move(consequence));
    return derived;
}

void Resolver::progress(double progress)
{
    progress_ = progress;
    const Ptr self = shared_from_this();
    // A handler may add consequences or settle this record. The count is fixed beforehand, the
    // function is copied in case the vector reallocates, and the loop ends on completion, which
    // empties the list.
    for (std::size_t i = 0, count = consequences_.size(); i < count && !completed(); ++i)
        if (const auto onProgress = consequences_[i].onProgress; onProgress && consequences_[i].owner.alive())
            onProgress(progress);
}

Resolver::Ptr Resolver::always(Owner owner, std::function<void()> onCompleted)
{
    const Handler handler = [onCompleted = std::move(onCompleted)](Resolver& settled) {
        try {
            onCompleted();
        } catch (const Err& error) {
            // An error of this kind replaces the outcome and rejects the derived record; other
            // exceptions go to the loop while the original outcome passes on.
            if (error.kind == Err::Kind::type)
                throw;
            rethrowOutsideTheChain(std::current_exception());
        } catch (...) {
            rethrowOutsideTheChain(std::current_exception());
        }
        return settled.resolved() ? settled.value_ : throw settled.reason_;
    };
    return then(std::move(owner), handler, handler);
}

Resolver::Ptr Resolver::wait(double milliseconds)
{
    // There is no rejection handler, so a failure is copied down without the pause. On success the
    // returned record is adopted and settles when the timer fires.
    return then(Owner::forever(), [milliseconds](Resolver& settled) {
        const Ptr later = make();
        Loop::current().after(Owner::forever(), milliseconds,
                              [later, value = settled.value_] { later->resolve(value); });
        return std::any(later);
    });
}

Resolver::Ptr Resolver::timeout(double milliseconds)
{
    Ptr result = make();
    // Timer and source race for the result. If the source settles after the timer has fired, its
    // outcome is ignored.
    Loop::current().after(Owner::forever(), milliseconds, [result] {
        result->reject({"Promise timed out.", {}, Err::Kind::exception});
    });
    result->adopt(shared_from_this());
    return result;
}

Resolver::Ptr Resolver::silent()
{
    const Handler swallow = [](Resolver& settled) {
        if (settled.resolved())
            promiseLogger.debug("silent: success", loggable(settled.value_));
        else
            promiseLogger.debug("silent: error", settled.reason_);
        return std::any();
    };
    return then(Owner::forever(), swallow, swallow);
}

Resolver::Ptr Resolver::log(std::string category, std::string identifier)
{
    // The record is alive whenever its own handler runs.
    return always(Owner::forever(), [this, category = std::move(category),
                                     name = identifier.empty() ? "Promise" : std::move(identifier)] {
        if (resolved())
            PromiseLog::log(category, PromiseLog::DEBUG, name + " resolved with value: " + loggable(value_).toText());
        else
            PromiseLog::log(category, PromiseLog::ERROR, name + " rejected with reason: " + reason_.toString());
    });
}

void Resolver::done()
{
    then(Owner::forever(), {}, [](Resolver& settled) {
        rethrowOutsideTheChain(std::make_exception_ptr(settled.reason_));
        return std::any();
    });
}

} // namespace fc::inline foundation
