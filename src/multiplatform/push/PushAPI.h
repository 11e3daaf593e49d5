#pragma once

#include "foundation/promise/Promise.h"
#include "multiplatform/ExternalBaseAPI.h"
#include "platform/runtime/Signal.h"

namespace fc::multiplatform {

/// Remote and local notifications. This portable base has neither.
class PushAPI : public ExternalBaseAPI {
public:
    /// The payload of each push notification that reaches the running game.
    Signal<const Value&> signalPush;

    virtual bool isApprovalRequired() const { return false; }
    virtual bool isAvailable() const { return false; }
    virtual bool canBeDisabledInApp() const { return true; }
    /// What the last registration gave; none before the first. A credential: never log it.
    virtual std::optional<std::string> token() const { return std::nullopt; }

    /// Registers the device for remote notifications, and resolves with its token.
    virtual Promise<std::string> enrol() { return rejectedWith("PushAPI: abstract"); }
    void handlePushData(const Value& data);

    /// Replaces the pending notification of the same id.
    virtual void sendLocalNotification(int /*id*/, const std::string& /*title*/, const std::string& /*message*/,
                                       double /*milliseconds*/)
    {}
    virtual void cancelLocalNotification(int /*id*/) {}
    virtual void cancelAllLocalNotifications() {}
};

} // namespace fc::multiplatform
