#pragma once

#include "platform/extensions/RatingPrompt.h"
#include "platform/extensions/standins/StandIn.h"

namespace fc::extensions {

/// Offers the three answers in a sheet. Choosing to rate opens the host's page about the game.
class RatingPromptStandIn final : public RatingPrompt, StandIn {
public:
    explicit RatingPromptStandIn(const Surroundings& surroundings) : StandIn(*this, surroundings) {}

    /// Succeeding rates, cancelling puts it off, and failing finds no network.
    Outcome outcome = Outcome::natural;

    void setUp(const std::string&, const Texts& fallbacks) override { fallbacks_ = fallbacks; }
    void disableAutomaticPrompt() override {}
    void noteLaunch() override {}
    void show(const Texts& texts, Callback<void(Answer)> answered) override;

private:
    Texts fallbacks_;
};

} // namespace fc::extensions
