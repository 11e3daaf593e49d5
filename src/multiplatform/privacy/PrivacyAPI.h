#pragma once

#include "foundation/promise/Promise.h"
#include "multiplatform/ExternalBaseAPI.h"
#include "platform/runtime/Callback.h"

namespace fc::inline foundation {
class Lang;
}
namespace fc::display {
class Alert;
}
namespace fc::scene {
class Stage;
}

namespace fc::multiplatform {

/// The player's consent to the terms of use and the privacy policy: which version, and when.
class PrivacyAPI : public ExternalBaseAPI {
public:
    /// The terms of use, the privacy policy, or one text that covers both.
    enum class Type { tou, pp, both };

    static constexpr const char* defaultDeveloper = "Bramble Fox";

    /// Records consent to these versions, unless the player's data were deleted.
    explicit PrivacyAPI(double initialTouVersion = 1, double initialPPVersion = 1);
    ~PrivacyAPI() override;

    /// The host of the "terms" and "privacy" pages, ending in "/".
    std::string hostUrl;

    const Value& settings() const;
    /// When the player's data were deleted.
    std::optional<double> isDeleted() const;
    /// These two compare with the configuration of the last check.
    bool isAccepted(Type type) const;
    bool isUpdated(Type type) const;

    void deleteData();
    bool initialConsent(Type type, double version);
    void consent(Type type, double version);

    /// Shows whichever prompt is due, and resolves with whether the last of them was shown.
    template <class Game>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): both are moved on, which the check misses in a template.
    Promise<bool> check(Game& game, std::string gameName, std::string developerName = defaultDeveloper)
    {
        return checkLegacy(game.stage, game.config["privacy"], *game.lang, {&game, [&game] { game.goSupport(); }},
                           std::move(gameName), std::move(developerName));
    }
    /// The language table must outlive the prompts.
    Promise<bool> checkLegacy(scene::Stage& stage, const Value& config, Lang& lang, Callback<> goSupport,
                              std::string gameName, std::string developerName = defaultDeveloper);

    /// These need a check first.
    Promise<bool> promptBoth() { return checkAndPrompt(Type::both); }
    Promise<bool> promptTou() { return checkAndPrompt(Type::tou); }
    Promise<bool> promptPp() { return checkAndPrompt(Type::pp); }
    /// `time` is the milliseconds left in which the data can be restored. `sid` names the session of the account
    /// whose data were deleted; the notice does not need it.
    Promise<> showDeleted(const std::string& sid, double time, Callback<> restore, Callback<> goSupport);

protected:
    Promise<bool> checkAccepted(Callback<> goSupport);
    Promise<bool> checkAndPrompt(Type type);
    Promise<bool> prompt(Type type, const std::string& title, const std::string& text, const std::string& accept);
    Promise<> showDeletedOffline(Callback<> goSupport);

private:
    Promise<> showNotice(display::Alert& alert, const std::string& text, Callback<> goSupport);
    void openText(Type type);

    std::unique_ptr<LocalData> store_;
    scene::Stage* stage_ = nullptr;
    Lang* lang_ = nullptr;
    Value config_;
    std::string gameName_;
    std::string developerName_;
};

} // namespace fc::multiplatform
