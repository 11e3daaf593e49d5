#pragma once

#include "foundation/promise/Promise.h"
#include "minigames/MiniGameController.h"
#include "minigames/chat/MiniGameChat.h"

namespace fc::minigames {

/// Keeps the guild's chat in step with the server. It polls quickly while the chat is on screen and the talk is lively,
/// and slowly while it is hidden or quiet. Whatever the player sends travels in the same request.
class MiniGameChats : public MiniGameController {
public:
    using MiniGameController::MiniGameController;

    std::shared_ptr<MiniGameChat> chat = std::make_shared<MiniGameChat>();

    /// Starts a new model. Listeners stay with the old one, and a reply that is still on its way is dropped.
    virtual void reset();
    bool isVisible() const { return isVisible_; }
    /// Marks everything read. Showing the chat also polls at once, unless polling is stopped.
    virtual void setVisible(bool visible);

    void startPolling();
    void stopPolling();
    bool isPolling() const { return polling_; }
    void dispose() override;

    /// One poll.
    Promise<> load();
    Promise<Value> post(const std::string& message);
    /// Gives the reply once it has been applied. Requests go one after another.
    Promise<Value> send(Record params = {});

protected:
    virtual void handleResponse(const Value& reply);
    /// Finds or makes the record's item, and reads the record into it.
    virtual ChatItemPtr handleItem(const Value& record);
    virtual ChatItemPtr createItem(const Value& record);
    virtual void addItem(const ChatItemPtr& item);
    void updateItem(const ChatItemPtr& item);
    void removeItem(unsigned id);

private:
    void poll();
    void pollAfter(double milliseconds);
    double delayAfterSuccess() const;

    bool isVisible_ = false;
    bool polling_ = false;
    /// Owns the poll under way and the wait for the next.
    Lifetime loop_;
    Promise<> lastRequest_;
};

} // namespace fc::minigames
