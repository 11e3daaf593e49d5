/*
 * Checks that translations from several features merge into one table for each language, and that
 * entries on which the languages disagree are refused. Entries are built from one sound template
 * whose Persian part varies.
 */
#include "baker/LanguageTables.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace baker {
namespace {

/// An entry that is sound but for what `persian` says.
std::string entry(const std::string& key, const std::string& persian)
{
    // Doubled braces come out single, so the English text reads "{a} {b:Time}". The Persian part
    // follows the Spanish one directly and must bring its own comma; an empty string leaves that
    // language out.
    return fmt::format(R"("{}": {{"en": "{{a}} {{b:Time}}", "fr": "{{b:Time}} de {{a}}", "de": "{{a}}{{b:Time}}",
        "es": "{{a}}{{b:Time}}"{}}})",
                       key, persian);
}

const std::string soundPersian = R"(, "fa": "{b:Time} {a}")";

TEST(LanguageTables, MergesFeaturesIntoOneFlatTableForEachLanguage)
{
    LanguageTables tables;
    tables.addFeature("{" + entry("shop.wait", soundPersian) + "}");
    tables.addFeature("{" + entry("cup.wait", soundPersian) + "}");

    // Keys come out sorted: "cup.wait" stands first although it was added second.
    EXPECT_EQ(tables.toJson("fr"), "{\n\"cup.wait\": \"{b:Time} de {a}\",\n\"shop.wait\": \"{b:Time} de {a}\"\n}");
}

TEST(LanguageTables, RefusesWhatWouldSetTheLanguagesApart)
{
    // "taken" clashes with the feature added before it, "twice" with itself inside one feature.
    // "lost.filter" keeps the placeholder `b` but drops its ":Time".
    const std::string faults[] = {
        entry("no.translation", ""),
        entry("empty.translation", R"(, "fa": "")"),
        entry("lost.placeholder", R"(, "fa": "{a}")"),
        entry("lost.filter", R"(, "fa": "{a} {b}")"),
        entry("taken", soundPersian),
        entry("twice", soundPersian) + "," + entry("twice", soundPersian),
        R"("english.only": "Hello")",
    };
    for (const std::string& fault : faults) {
        LanguageTables tables;
        tables.addFeature("{" + entry("taken", soundPersian) + "}");
        EXPECT_THROW(tables.addFeature("{" + fault + "}"), std::runtime_error) << fault;
    }
}

} // namespace
} // namespace baker
