#pragma once

#include "platform/runtime/Lifetime.h"
#include "platform/runtime/Value.h"

namespace fc::inline foundation {
class LocalData;
}

namespace fc::multiplatform {

class ExternalAPI;

/// The base of every service of the facade.
class ExternalBaseAPI : public Lifetime {
public:
    ExternalBaseAPI() = default;
    ExternalBaseAPI(const ExternalBaseAPI&) = delete;
    ExternalBaseAPI& operator=(const ExternalBaseAPI&) = delete;
    virtual ~ExternalBaseAPI() = default;

    /// Null until the service is put into a slot, and again once it is disposed.
    ExternalAPI* external() const { return external_; }
    virtual void setExternal(ExternalAPI* external) { external_ = external; }

    /// Stops listening and drops the back-link. An override calls it last.
    virtual void dispose();

protected:
    /// Sends an analytics event. A failure is logged and never reaches the caller.
    void event(const std::string& category, const std::string& name, const Value& data = {});
    /// False too while the service is not linked to a facade.
    bool isOnline() const;

private:
    ExternalAPI* external_ = nullptr;
};

} // namespace fc::multiplatform
