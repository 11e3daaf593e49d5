/*
 * The device-side services here answer questions about the network at once, report a dialog's
 * dismissal through a callback, and schedule notifications that are later cancelled by their
 * integer id.
 */
#pragma once

#include "platform/extensions/Extension.h"

namespace fc::extensions {

/// Network reachability, native dialogs and local notifications.
class MobileServices : public Extension {
public:
    enum class NetworkType { none, cellular, wifi };

    struct Notification {
        int id = 0;
        /// Milliseconds since the epoch.
        double fireTime = 0;
        std::string title;
        std::string message;
    };

    Signal<bool> signalReachabilityChanged;

    virtual bool isNetworkReachable() const = 0;
    virtual NetworkType networkType() const = 0;

    virtual void showModalDialog(const std::string& title, const std::string& text, const std::string& button,
                                 Callback<> dismissed) = 0;

    // Takes a delay in seconds, whereas Notification::fireTime counts milliseconds, so a delay
    // must not be stored there as it stands.
    virtual double fireTimeIn(double seconds) const = 0;
    virtual void scheduleNotification(const Notification& notification) = 0;
    virtual void cancelNotification(int id) = 0;
    virtual void cancelAllNotifications() = 0;
};

} // namespace fc::extensions
