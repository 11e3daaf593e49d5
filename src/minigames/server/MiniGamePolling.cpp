/*
 * Passes pushed messages from the server's replies to the filters that match them, and reports the
 * highest id seen back to the server as the acknowledgement. Replies enter through
 * handleHttpResponse(), whichever request brought them. Until release() is called, messages may be
 * held in queue_; after that they are dispatched on arrival. The polling loop is optional: without
 * it, a single delayed get() acknowledges what came.
 */
#include "minigames/server/MiniGamePolling.h"

#include "foundation/log/Log.h"
#include "minigames/MiniGame.h"
#include "minigames/server/MiniGameServer.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>

namespace fc::minigames {
namespace {

Log& logger = Log::named("minigames.MiniGamePolling");

// A failed poll is not repeated by the server class, because the loop itself polls again.
constexpr RequestOptions pollOptions{.silent = true, .retries = 0, .timeout = 1000, .showNetworkError = false};
constexpr int intervalsAfterFailure = 3;
constexpr double acknowledgeDelay = 500;

} // namespace

void MiniGamePolling::start(double seconds)
{
    interval_ = seconds;
    // A second loop must not start beside the first. The new interval applies from the next wait
    // on; one already running keeps its length.
    if (!std::exchange(polling_, true))
        poll();
}

void MiniGamePolling::stop()
{
    polling_ = false;
    // This drops the loop's own callbacks only. A poll already sent still delivers its messages,
    // since that callback belongs to MiniGameServer.
    loop_.dropCallbacks();
}

void MiniGamePolling::dispose()
{
    stop();
    MiniGameController::dispose();
}

Promise<Value> MiniGamePolling::get()
{
    return game.server->get("/polling", {{"id", pid_}}, pollOptions);
}

void MiniGamePolling::poll()
{
    const auto pollAgain = [this](int intervals) {
        // The wait starts when a poll has settled, so the loop's polls never overlap. With an
        // interval of 1 it is 1000 ms after a success and 3000 ms after a failure.
        Loop::current().after(&loop_, intervals * interval_ * 1000, [this] { poll(); });
    };
    get().then(
        &loop_, [pollAgain] { pollAgain(1); },
        [pollAgain](const Err& error) {
            logger.debug("poll: failed", error);
            pollAgain(intervalsAfterFailure);
        });
}

void MiniGamePolling::handleHttpResponse(const Value& messages, bool isConnectRequest)
{
    // Returning without an acknowledgement also ends the chain: otherwise the empty reply to one
    // get() would cause the next.
    if (messages.list().empty())
        return;
    try {
        for (Value message : messages.list()) {
            if (isConnectRequest)
                message.set("isOffline", true);
            receive(std::move(message));
        }
        // While messages are being held, the acknowledgement is left to release().
        if (!queuing_)
            acknowledge();
    } catch (...) {
        logger.error("handleHttpResponse: failed", Err::fromException(std::current_exception()));
    }
}

void MiniGamePolling::receive(Value message)
{
    // Ids may arrive out of order: after 5, a 3 leaves pid_ at 5.
    pid_ = std::max(pid_, toUint32(message["id"].toNumber()));
    const auto matches = [&](const auto& filter) { return filter->matches(message); };
    const auto holds = [&](const auto& filter) { return filter->isQueued && matches(filter); };
    // One that no filter takes yet waits as well: the controllers that subscribe to it may come with the login that
    // brought it.
    if (queuing_ && (std::ranges::any_of(filters_, holds) || std::ranges::none_of(filters_, matches)))
        queue_.push_back(std::move(message));
    else
        handleMessage(message);
}

// The copied list shares ownership of the filters, so one that is unregistered during the dispatch
// stays alive until the loop ends.
void MiniGamePolling::handleMessage(const Value& message)
{
    logger.debug("handleMessage:", message);
    bool handled = false;
    // A subscriber may add or remove filters.
    for (const auto& filter : std::vector(filters_)) {
        if (filter->matches(message)) {
            handled = true;
            filter->signal.dispatch(message);
        }
    }
    if (!handled)
        logger.warn("handleMessage: unhandled message", message);
}

void MiniGamePolling::release()
{
    // Cleared before the dispatch, so that a message arriving from within a subscriber is handled
    // at once and not added to the queue.
    queuing_ = false;
    if (queue_.empty())
        return;
    for (const Value& message : std::exchange(queue_, {}))
        handleMessage(message);
    acknowledge();
}

void MiniGamePolling::acknowledge()
{
    // While the loop runs, its next poll tells the server.
    if (!polling_)
        Loop::current().after(this, acknowledgeDelay, [this] { get(); });
}

MiniGamePolling::MessageSignal& MiniGamePolling::enrol(const std::string& name, Predicate matches, bool isQueued)
{
    logger.info("register:", name);
    if (const auto filter = std::ranges::find(filters_, name, &Filter::name); filter != filters_.end())
        return (*filter)->signal;
    // Filters are held by pointer, so the returned signal stays in place when the list grows. It
    // lasts until the name is unregistered.
    return filters_.emplace_back(std::make_shared<Filter>(name, std::move(matches), isQueued))->signal;
}

MiniGamePolling::MessageSignal& MiniGamePolling::registerByType(const std::string& type, bool isQueued)
{
    return enrol(
        type, [type](const Value& message) { return message["type"].text() == type; }, isQueued);
}

void MiniGamePolling::unregister(const std::string& name)
{
    logger.info("unregister:", name);
    std::erase_if(filters_, [&](const auto& filter) { return filter->name == name; });
}

} // namespace fc::minigames
