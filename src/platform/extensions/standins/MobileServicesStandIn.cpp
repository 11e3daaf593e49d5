#include "platform/extensions/standins/MobileServicesStandIn.h"

#include "platform/runtime/Loop.h"
#include "platform/runtime/Window.h"

namespace fc::extensions {

namespace {

constexpr const char* scheduleStore = "standInNotifications";
/// Timers do not follow the calendar while the computer sleeps, so a long wait is cut into short ones.
constexpr double longestWait = 60000;

} // namespace

void MobileServicesStandIn::setNetworkType(NetworkType type)
{
    networkType_ = type;
    answer(Outcome::succeed, {.succeed = [this] { signalReachabilityChanged.dispatch(isNetworkReachable()); }});
}

void MobileServicesStandIn::showModalDialog(const std::string& title, const std::string& text,
                                            const std::string& button, Callback<> dismissed)
{
    ask(dialogOutcome, {title, text, {button}}, {dismissed, dismissed, dismissed});
}

double MobileServicesStandIn::fireTimeIn(double seconds) const
{
    return Loop::current().wallTime() + seconds * 1000;
}

void MobileServicesStandIn::scheduleNotification(const Notification& notification)
{
    schedule_[notification.id] = notification;
    scheduleChanged();
}

void MobileServicesStandIn::cancelNotification(int id)
{
    if (schedule_.erase(id) > 0)
        scheduleChanged();
}

void MobileServicesStandIn::cancelAllNotifications()
{
    schedule_.clear();
    scheduleChanged();
}

void MobileServicesStandIn::onCreate()
{
    const Value saved = readStore(scheduleStore);
    for (const Value& entry : saved["pending"].list()) {
        const int id = entry["id"].toInt();
        schedule_[id] = {id, entry["fireTime"].numberOr(0), entry["title"].text(), entry["message"].text()};
    }
    Window::current().signalClosing.add(this, [this] { save(); });
    arm();
}

void MobileServicesStandIn::showDue()
{
    const auto shown = std::erase_if(schedule_, [this](const auto& entry) {
        const Notification& notification = entry.second;
        const bool due = notification.fireTime <= Loop::current().wallTime();
        if (due)
            presenter().showBanner(notification.title + "\n" + notification.message);
        return due;
    });
    if (shown > 0)
        scheduleChanged();
    else
        arm();
}

void MobileServicesStandIn::scheduleChanged()
{
    // The game renews all of its reminders in one go, which makes one write.
    pendingSave_ = Loop::current().nextTick(this, [this] { save(); });
    arm();
}

void MobileServicesStandIn::save() const
{
    Value::List entries;
    for (const auto& [id, entry] : schedule_)
        entries.push_back(
            Record{{"id", id}, {"fireTime", entry.fireTime}, {"title", entry.title}, {"message", entry.message}});
    writeStore(scheduleStore, Record{{"pending", entries}});
}

void MobileServicesStandIn::arm()
{
    nextDue_.cancel();
    if (schedule_.empty())
        return;
    double wait = longestWait;
    for (const auto& [id, notification] : schedule_)
        wait = std::clamp(std::ceil(notification.fireTime - Loop::current().wallTime()), 0.0, wait);
    nextDue_ = Loop::current().after(this, wait, [this] { showDue(); });
}

} // namespace fc::extensions
