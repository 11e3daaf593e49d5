#pragma once

#include "foundation/localization/Lang.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fc::inline foundation {
class AssetFolder;
}

namespace fc::minigames {

/// The framework's switches. A game changes them before the boot starts.
struct MiniGameOptions {
    /// Coming back after an absence this long reboots the game; -1 for never.
    double rebootAfterInactivityMs = -1;
    /// The boot waits for a network, and fails when the login does.
    bool networkRequired = false;
    bool networkAmfEnabled = true;

    bool loginServiceFacebookEnabled = true;
    bool loginServiceGameCenterEnabled = true;
    /// A login code to present in place of the stored one.
    std::string loginC;
    bool loginInFacebook = false;
    std::string trackingSourcePrefix;

    /// Where the maker's pages are, for those that the configuration does not name. It ends in "/".
    std::string pagesUrl;
    /// The first of the chain of asset folders.
    std::shared_ptr<AssetFolder> assetsCustomFolder;

    std::vector<std::string> languages = {"en"};
    /// For a language that is not offered or does not load.
    std::string langFallback = "en";
    /// Installed in the language table whenever a language is loaded.
    Lang::Filters langFilters;
    /// Two-letter codes, sorted.
    std::vector<std::string> countries = allCountries();

    static std::vector<std::string> allCountries();
};

} // namespace fc::minigames
