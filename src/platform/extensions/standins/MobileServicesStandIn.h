#pragma once

#include "platform/extensions/MobileServices.h"
#include "platform/extensions/standins/StandIn.h"

#include <map>

namespace fc::extensions {

/// The network is always there, since loopback is enough to play. Dialogs are overlay alerts. Notifications are kept
/// between runs, and shown as banners once they are due.
class MobileServicesStandIn final : public MobileServices, StandIn {
public:
    explicit MobileServicesStandIn(const Surroundings& surroundings) : StandIn(*this, surroundings) {}

    Outcome dialogOutcome = Outcome::natural;
    void setNetworkType(NetworkType type);
    const std::map<int, Notification>& schedule() const { return schedule_; }

    bool isNetworkReachable() const override { return networkType_ != NetworkType::none; }
    NetworkType networkType() const override { return networkType_; }
    void showModalDialog(const std::string& title, const std::string& text, const std::string& button,
                         Callback<> dismissed) override;

    double fireTimeIn(double seconds) const override;
    void scheduleNotification(const Notification& notification) override;
    void cancelNotification(int id) override;
    void cancelAllNotifications() override;

private:
    void onCreate() override;
    void showDue();
    void scheduleChanged();
    void save() const;
    void arm();

    NetworkType networkType_ = NetworkType::wifi;
    std::map<int, Notification> schedule_;
    Subscription nextDue_;
    Subscription pendingSave_;
};

} // namespace fc::extensions
