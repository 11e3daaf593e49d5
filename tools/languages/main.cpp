// Merges the texts of assets/lang/ and the countries' names into one table for each language.

#include "Catalogue.h"
#include "baker/Countries.h"
#include "baker/Job.h"
#include "baker/LanguageTables.h"

#include <set>

using namespace baker;

namespace {

void addFeatures(LanguageTables& tables, const std::filesystem::path& folder)
{
    // The set sorts the paths, so the order of merging does not depend on how the file system
    // lists them.
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
    for (const auto& file : files) {
        try {
            tables.addFeature(readFile(file));
        } catch (const std::exception& error) {
            // Adds the file's name, which an error raised while reading the text alone may lack.
            throw std::runtime_error(file.filename().string() + ": " + error.what());
        }
    }
}

/// The everyday name where it is translated, else the formal one, else English.
std::string translatedName(const Country& country, const std::map<std::string, std::string>& messages)
{
    for (const std::string& name : {country.commonName, country.name})
        if (!name.empty() && messages.contains(name))
            return messages.at(name);
    // Reached when neither name has a translation, which includes a language without a catalogue.
    return country.commonName.empty() ? country.name : country.commonName;
}

void addCountries(LanguageTables& tables)
{
    // Keeps each catalogue for the whole loop, since countries that share one would otherwise read
    // it again for each language.
    std::map<std::pair<std::string, std::string>, std::map<std::string, std::string>> catalogues;
    for (const Country& country : countries()) {
        LanguageTables::Translations names;
        for (const std::string language : languages) {
            // Inserts an empty map if the pair is new. A catalogue that turns out empty is
            // remembered too, so its file is not looked for again.
            const auto [catalogue, isNew] = catalogues.try_emplace({country.catalogue, language});
            if (isNew)
                catalogue->second = readCatalogue(country.catalogue, language);
            names[language] = translatedName(country, catalogue->second);
        }
        tables.add("lib.countries." + country.code, names);
    }
}

void bake(const Job& job)
{
    LanguageTables tables;
    addFeatures(tables, job.sources / "lang");
    addCountries(tables);
    // Writing starts after both sources are merged, because each file holds the features and the
    // countries together.
    for (const std::string language : languages)
        writeFile(job.bundle / "assets/lang" / (language + ".json"), tables.toJson(language));
}

} // namespace

int main(int argc, char** argv)
{
    return run(argc, argv, bake);
}
