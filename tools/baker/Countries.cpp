/*
 * Builds the country list from the JSON tables of the iso-codes package: the 3166-1 table without
 * three codes, followed by the single entry "an" from 3166-3.
 */
#include "baker/Countries.h"

#include "baker/Job.h"

#include <nlohmann/json.hpp>
#include <set>

namespace baker {
namespace {

void addTable(std::vector<Country>& result, const std::string& table, const std::function<bool(const Country&)>& keep)
{
    const auto file = nlohmann::json::parse(readFile("/usr/share/iso-codes/json/iso_" + table + ".json"));
    for (const auto& entry : file.at(table)) {
        // A missing code or name throws, while a missing common name becomes an empty string.
        Country country{entry.at("alpha_2"), entry.at("name"), entry.value("common_name", ""), "iso_" + table};
        // Shifts ASCII capitals to small letters, "NL" to "nl". This must come before keep, which
        // compares lower-case codes.
        for (char& letter : country.code)
            letter += 'a' - 'A';
        if (keep(country))
            result.push_back(country);
    }
}

} // namespace

std::vector<Country> countries()
{
    // The Netherlands Antilles stand for the three territories that they were split into.
    const std::set<std::string> antilles{"bq", "cw", "sx"};
    std::vector<Country> result;
    addTable(result, "3166-1", [&](const Country& country) { return !antilles.contains(country.code); });
    addTable(result, "3166-3", [](const Country& country) { return country.code == "an"; });
    return result;
}

} // namespace baker
