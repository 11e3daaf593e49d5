#pragma once

#include "multiplatform/push/PushAPI.h"
#include "multiplatform/push/tokenproviders/TokenProvider.h"

namespace fc::extensions {
class MobileServices;
}

namespace fc::multiplatform {

/// Schedules local notifications on the phone, and keeps the token that its provider registers. No failure of a local
/// notification reaches the caller.
class PushAPIMobile : public PushAPI {
public:
    PushAPIMobile(extensions::MobileServices& mobileServices, std::unique_ptr<TokenProvider> provider);

    bool isAvailable() const override { return provider_->isAvailable(); }
    bool canBeDisabledInApp() const override { return provider_->canBeDisabledInApp(); }
    std::optional<std::string> token() const override { return token_.empty() ? std::nullopt : std::optional(token_); }
    Promise<std::string> enrol() override;

    void sendLocalNotification(int id, const std::string& title, const std::string& message,
                               double milliseconds) override;
    void cancelLocalNotification(int id) override;
    void cancelAllLocalNotifications() override;
    void dispose() override;

private:
    void storeToken(const std::string& token);

    extensions::MobileServices& mobileServices_;
    std::unique_ptr<TokenProvider> provider_;
    std::string token_;
};

} // namespace fc::multiplatform
