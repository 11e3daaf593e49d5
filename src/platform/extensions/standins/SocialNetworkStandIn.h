#pragma once

#include "platform/extensions/SocialNetwork.h"
#include "platform/extensions/standins/StandIn.h"
#include "platform/extensions/standins/StandInAccount.h"

#include <set>

namespace fc::extensions {

/// A social network of one made-up user, whose tokens the host issues. The session lasts as long as the process.
class SocialNetworkStandIn final : public SocialNetwork, StandIn {
public:
    explicit SocialNetworkStandIn(const Surroundings& surroundings) : StandIn(*this, surroundings) {}

    Outcome loginOutcome = Outcome::natural;
    Outcome permissionsOutcome = Outcome::natural;
    Outcome dialogOutcome = Outcome::natural;
    /// Who logs in next; this computer's own user unless a test says otherwise.
    std::optional<StandInAccount> account;

    void init(const std::string&) override {}
    bool isAuthenticated() const override { return !token_.empty(); }
    void authenticate(const std::string& readScope, Reply<> reply) override;
    void logout() override;
    std::string accessToken() const override { return token_; }
    double accessExpiry() const override { return expiry_; }

    bool isPermissionGranted(const std::string& name) const override { return permissions_.contains(name); }
    void requestReadPermissions(const std::string& names, Reply<> reply) override;
    void requestPublishPermissions(const std::string& names, Reply<> reply) override;

    void showRequestDialog(const std::string& message, const std::string& data, const std::string& recipients,
                           Reply<Value> reply) override;
    void showShareDialog(const Share& share, Reply<Value> reply) override;
    void getAdvertisingId(Callback<void(const std::string& id)> given) override;

private:
    void openSession(const std::string& scope, const Reply<>& reply);
    void grant(const std::string& names);
    void confirm(Outcome outcome, const std::string& text, const std::string& button, std::function<void()> accepted,
                 const Callback<void(const Failure&)>& refused);

    std::string token_;
    double expiry_ = 0;
    std::set<std::string> permissions_;
};

} // namespace fc::extensions
