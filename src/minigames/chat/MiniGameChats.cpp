/*
 * Runs the chat's polling loop and applies what the server replies. Polls and posts both go
 * through send(), which queues them behind one another, and each reply passes through
 * handleResponse() into the current model. The loop continues only from poll(), which plans the
 * next round once the present one has succeeded or failed.
 */
#include "minigames/chat/MiniGameChats.h"

#include "foundation/meta/JsonTable.h"
#include "minigames/MiniGame.h"
#include "minigames/server/MiniGamePolling.h"
#include "minigames/server/MiniGameServer.h"
#include "platform/runtime/Loop.h"

#include <algorithm>

namespace fc::minigames {
namespace {

struct DelayRange {
    double min;
    double max;
};

constexpr DelayRange visibleDelay{1000, 5000};
constexpr DelayRange hiddenDelay{3000, 15000};
constexpr double failureDelay = 5000;
constexpr double requestTimeout = 5000;
/// The answer to a member who has left the guild, or been removed from it, since he last heard of it. The pushed
/// change follows.
constexpr std::string_view noGuild = "guild.noGuild";

} // namespace

void MiniGameChats::reset()
{
    chat = std::make_shared<MiniGameChat>();
}

void MiniGameChats::setVisible(bool visible)
{
    // Set before the restart, so that the next delay is taken from the right range. Hiding does
    // not restart the loop: a wait already planned runs out first.
    isVisible_ = visible;
    chat->markAllRead();
    if (visible && polling_)
        startPolling();
}

void MiniGameChats::startPolling()
{
    // Drops the former loop first, so that two never run side by side.
    stopPolling();
    polling_ = true;
    poll();
}

void MiniGameChats::stopPolling()
{
    polling_ = false;
    // Only the loop's own callbacks go. A request under way belongs to the controller, so its
    // reply is still applied to the chat.
    loop_.dropCallbacks();
}

void MiniGameChats::dispose()
{
    stopPolling();
    MiniGameController::dispose();
}

void MiniGameChats::poll()
{
    load().then(
        &loop_, [this] { pollAfter(delayAfterSuccess()); },
        [this](const Err& error) {
            if (error.is(noGuild)) {
                stopPolling();
                // The news of the change is on its way, and the quiet poll would bring it only a minute later, while
                // the chat stayed on screen to refuse every post.
                game.polling->get();
            } else if (error.kind == Err::Kind::cancellation) {
                stopPolling();
            } else {
                pollAfter(failureDelay);
            }
        });
}

void MiniGameChats::pollAfter(double milliseconds)
{
    Loop::current().after(&loop_, milliseconds, [this] { poll(); });
}

double MiniGameChats::delayAfterSuccess() const
{
    const DelayRange range = isVisible_ ? visibleDelay : hiddenDelay;
    // The longer the silence, the longer the wait. On screen, a last item 3 seconds old gives 3000
    // ms and one 20 seconds old gives 5000; hidden, an item 1 second old gives 3000.
    return std::clamp(chat->timeSinceLastItem(), range.min, range.max);
}

Promise<> MiniGameChats::load()
{
    // Runs after send() has applied the reply, so the items of the first poll are added while
    // isLoaded is still false and do not count as new.
    return send().then(this, [model = chat] {
        if (!std::exchange(model->isLoaded, true))
            model->signalLoaded.dispatch();
    });
}

Promise<Value> MiniGameChats::post(const std::string& message)
{
    return send({{"m", message}});
}

Promise<Value> MiniGameChats::send(Record params)
{
    // Holds the model of the moment of the call, since reset() may replace it while the request
    // waits its turn.
    const auto request = [this, params, model = chat]() mutable {
        // A poll only stops on that refusal. What the player sends is refused aloud.
        const RequestOptions options{.timeout = requestTimeout,
                                     .showNetworkError = !params.empty(),
                                     .expectedRefusal = params.empty() ? noGuild : std::string_view()};
        // Set when the request's turn comes, not when it is queued, so that it counts the items
        // brought by the requests before it.
        params.set("id", model->latestId);
        return game.server->post("/chats", params, options).then(this, [this, model](const Value& reply) {
            if (model == chat)
                handleResponse(reply);
            return reply;
        });
    };
    auto sent = lastRequest_.after(this, request);
    lastRequest_ = sent;
    return sent;
}

void MiniGameChats::handleResponse(const Value& reply)
{
    for (const Value& record : reply["list"].list()) {
        const ChatItemPtr item = handleItem(record);
        if (item->isDelete)
            removeItem(item->id);
        else if (item->isUpdate)
            updateItem(item);
        else
            addItem(item);
    }
}

ChatItemPtr MiniGameChats::handleItem(const Value& record)
{
    // An item already held is changed in place, so pointers to it stay valid.
    ChatItemPtr item = chat->getItem(JSONUtils::read<unsigned>(record["id"]));
    if (item) {
        item->isUpdate = true;
    } else {
        item = createItem(record);
        item->isNew = chat->isLoaded && !isVisible_;
    }
    item->isDelete = record.has("delete");
    JSONUtils::fromJSON(*item, record);
    // An edit raises id2 alone: an item with id 5 and id2 12 moves latestId to 12, and the next
    // request asks for what follows 12.
    chat->latestId = std::max({chat->latestId, item->id, item->id2});
    return item;
}

ChatItemPtr MiniGameChats::createItem(const Value& record)
{
    const std::string type = record["type"].textOr();
    if (type.empty())
        return std::make_shared<MiniGameChatMessage>();
    if (type.starts_with(MiniGameChatEventGuild::typePrefix))
        return std::make_shared<MiniGameChatEventGuild>();
    return std::make_shared<MiniGameChatEvent>();
}

void MiniGameChats::addItem(const ChatItemPtr& item)
{
    chat->items.push_back(item);
    chat->signalItemAdded.dispatch(item);
}

void MiniGameChats::updateItem(const ChatItemPtr& item)
{
    chat->signalItemUpdated.dispatch(item);
}

void MiniGameChats::removeItem(unsigned id)
{
    // An item that was never held is ignored. The local pointer keeps a held one alive for the
    // listeners after the erase.
    if (const ChatItemPtr item = chat->getItem(id)) {
        std::erase(chat->items, item);
        chat->signalItemRemoved.dispatch(item);
    }
}

} // namespace fc::minigames
