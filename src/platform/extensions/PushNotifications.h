#pragma once

#include "platform/extensions/Extension.h"
#include "platform/runtime/Value.h"

namespace fc::extensions {

/// Remote notifications.
class PushNotifications : public Extension {
public:
    /// Both carry the notification's custom payload.
    Signal<const Value&> signalResumedFromNotification;
    Signal<const Value&> signalForegroundNotification;

    virtual bool areNotificationsAvailable() const = 0;
    /// From now on the device registers only when enrol() asks for it.
    virtual void startManualMode(const std::string& senderId) = 0;
    /// Answers with the device's token.
    virtual void enrol(Reply<std::string> reply) = 0;
};

} // namespace fc::extensions
