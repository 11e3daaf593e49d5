/*
 * Collects translated texts by key and writes them out as one JSON table per language. Feature
 * files are fed entry by entry from the parser into add, which checks each key before storing it,
 * so toJson can count on a text in each listed language.
 */
#include "baker/LanguageTables.h"

#include <nlohmann/json.hpp>
#include <regex>
#include <set>

namespace baker {
namespace {

std::set<std::string> placeholders(const std::string& text)
{
    // Matches such forms as {name}, {club.name} and {count:d}. The result is a set, so a
    // translation may reorder or repeat them.
    static const std::regex pattern(R"(\{[\w.]+(:\w+)?\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern), std::sregex_token_iterator()};
}

} // namespace

void LanguageTables::add(const std::string& key, const Translations& translations)
{
    for (const std::string language : languages) {
        const auto text = translations.find(language);
        if (text == translations.end() || text->second.empty())
            throw std::runtime_error(key + " has no text in " + language);
        // The first language is the yardstick. The loop has already checked that its text exists,
        // so at cannot throw here.
        if (placeholders(text->second) != placeholders(translations.at(languages.front())))
            throw std::runtime_error(key + " has other placeholders in " + language);
    }
    if (!texts_.emplace(key, translations).second)
        throw std::runtime_error(key + " is defined twice");
}

void LanguageTables::addFeature(const std::string& json)
{
    // Entries are taken as they are parsed, because a finished object would hide a repeated key.
    using Json = nlohmann::json;
    std::string key;
    // At depth 1 the parser reports a key, then its value; an inner object is reported again when
    // it is complete, and deeper events pass through. A value that is no object is added without
    // translations, which makes add throw.
    const Json emptied = Json::parse(json, [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth != 1 || event == Json::parse_event_t::object_start)
            return true;
        if (event == Json::parse_event_t::key)
            key = parsed;
        else
            add(key, parsed.is_object() ? parsed.get<Translations>() : Translations());
        // Keeps the key but discards the value just added, so nothing piles up in the parsed
        // result.
        return event == Json::parse_event_t::key;
    });
}

std::string LanguageTables::toJson(const std::string& language) const
{
    // Created as an object, so that a table without texts is written as {} and not as null.
    nlohmann::json table = nlohmann::json::object();
    for (const auto& [key, translations] : texts_)
        table[key] = translations.at(language);
    // An indent of 0 puts each entry on its own line without leading spaces.
    return table.dump(0);
}

} // namespace baker
