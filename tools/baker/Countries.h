#pragma once

#include <string>
#include <vector>

namespace baker {

struct Country {
    std::string code;       // Two lower-case letters.
    std::string name;       // In English, as the iso-codes package has it.
    std::string commonName; // Empty unless the country goes by a shorter name.
    std::string catalogue;  // The gettext domain that translates the names.
};

/// The countries that a club can belong to. Each gets a flag and a name in every language.
std::vector<Country> countries();

} // namespace baker
