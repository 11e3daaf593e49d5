#pragma once

#include "foundation/promise/Promise.h"
#include "minigames/MiniGameController.h"

#include <map>

namespace fc::minigames {

/// Registers the device for push notifications, and schedules local ones by type.
class MiniGamePush : public MiniGameController {
public:
    explicit MiniGamePush(MiniGame& game);

    /// A type's place is the id of its notification, so at most one of each is pending.
    std::vector<std::string> types;

    /// The player's switch in the options. It is kept in the member's saved data.
    bool enabled() const;
    void setEnabled(bool enabled);

    /// Whether the one attempt of this run has ended, in whichever way.
    bool isRegistered() const { return registration_ && registration_->completed(); }
    /// Gets the device's token, and tells the server unless it has acknowledged that token before.
    Promise<> enrol();
    Promise<Value> updateToken(const std::string& token);

    /// Schedules the type's notification; `data` fills its texts. The first one of a run waits for the registration.
    virtual Promise<> send(const std::string& type, double milliseconds = 0, const Value& data = {});
    void cancel(const std::string& type);
    void cancelAll();

    /// These three give the empty text for a key that the language lacks.
    std::string t(const std::string& key, const Value& data = {}) const;
    std::string getTitle(const std::string& type, const Value& data = {}) const;
    std::string getMessage(const std::string& type, const Value& data = {}) const;

protected:
    virtual void onEnabled() {}
    virtual void onDisabled() { cancelAll(); }

private:
    Promise<> announce(const std::string& token);
    /// Nothing, with a warning, for an unknown type.
    std::optional<int> idOf(const std::string& type) const;
    void schedule(const std::string& type, double milliseconds, const Value& data);

    std::optional<Promise<>> registration_;
    bool hasToken_ = false;
    /// The notifications that wait for the registration, by type. Cancelling reaches them too.
    std::map<std::string, std::function<void()>> waiting_;
};

} // namespace fc::minigames
