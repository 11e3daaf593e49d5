#pragma once

#include "platform/runtime/Url.h"
#include "platform/runtime/Utf8.h"

namespace fc::extensions {

/// A made-up user of an outside service. The host ties the id to the secret when it first sees them, and from then on
/// gives tokens for that id only to whoever knows the secret.
struct StandInAccount {
    static constexpr const char* tokenPath = "identity/token";
    static constexpr std::size_t idLength = 16;

    std::string id;
    std::string name;
    std::string secret;

    /// Cuts a random text into a public and a secret half.
    static StandInAccount from(const std::string& random)
    {
        return {random.substr(0, idLength), "Coach " + Utf8::toUpper(random.substr(0, 4)), random.substr(idLength)};
    }

    Url::Fields tokenRequest(const std::string& service) const
    {
        return {{"service", service}, {"id", id}, {"name", name}, {"secret", secret}};
    }
};

} // namespace fc::extensions
