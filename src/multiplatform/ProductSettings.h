#pragma once

#include <map>
#include <string>

namespace fc::multiplatform {

/// From a name that the game uses to the id that a service knows.
using IdMap = std::map<std::string, std::string>;

/// The host of a service that was never given one. The name is reserved, so it leads nowhere.
inline constexpr const char* defaultHostUrl = "https://footballclub.example/";

/// The product's ids and public keys at the outside services. None of them is a secret.
struct ProductSettings {
    /// The game's REST and asset host, ending in "/".
    std::string hostUrl = defaultHostUrl;
    double build = 0;

    std::string applicationId = "com.bramblefox.footballclub";
    std::string pushSenderId = "100000000001";
    IdMap leaderboards = {{"ranking", "leaderboard_best_clubs"}};
    IdMap achievements = {{"stadium.5", "achievement_stadium_level_5"},
                          {"stadium.10", "achievement_stadium_level_10"},
                          {"stadium.20", "achievement_stadium_level_20"}};
    std::string mediationKey = "0000fc01";
    /// The stand-in store needs none: the server that signs its purchases also checks them.
    std::string storePublicKey;
    std::string facebookAppId = "100000000000001";
    std::string facebookNamespace = "footballclub";
    std::string facebookGraphPrefix = "/v3.0";
    std::string attributionToken = "footballclub";
    IdMap attributionEvents = {{"conversion_NAPU", "napu01"},
                               {"conversion_NAU", "nau001"},
                               {"conversion_Registration", "regis1"},
                               {"install_install", "insta1"},
                               {"revenue_payment", "reven1"}};
};

} // namespace fc::multiplatform
