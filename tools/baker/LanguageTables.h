#pragma once

#include <array>
#include <map>
#include <string>

namespace baker {

inline constexpr std::array languages{"en", "fr", "de", "es", "fa"};

/// Gathers the texts of the game's features into one table for each language, and holds the tables to the same keys
/// and placeholders: whatever would break that throws.
class LanguageTables {
public:
    /// A text in each language, by language code.
    using Translations = std::map<std::string, std::string>;

    void add(const std::string& key, const Translations& translations);
    /// Adds a JSON object of keys and their translations.
    void addFeature(const std::string& json);

    /// A flat JSON object of keys and texts.
    std::string toJson(const std::string& language) const;

private:
    std::map<std::string, Translations> texts_;
};

} // namespace baker
