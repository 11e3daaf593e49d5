/*
 * Reads a compiled gettext catalogue into a map, using one helper for numbers and one for strings.
 */
#include "Catalogue.h"

#include "baker/Job.h"

namespace baker {

std::map<std::string, std::string> readCatalogue(const std::string& domain, const std::string& language)
{
    const auto file = std::filesystem::path("/usr/share/locale") / language / "LC_MESSAGES" / (domain + ".mo");
    if (!exists(file))
        return {};

    const std::string bytes = readFile(file);
    auto word = [&](std::size_t offset) {
        std::size_t value = 0;
        // The lowest byte comes first, so 01 02 00 00 is 513. A position past the end throws.
        for (int i = 3; i >= 0; --i)
            value = value << 8 | static_cast<unsigned char>(bytes.at(offset + i));
        return value;
    };
    // Each of the two tables lists a length and an offset for every message.
    auto text = [&](std::size_t table, std::size_t i) {
        // The offset is stored four bytes after the length, but substr() wants it first.
        return bytes.substr(word(table + 8 * i + 4), word(table + 8 * i));
    };

    const std::size_t count = word(8), originals = word(12), translations = word(16);
    std::map<std::string, std::string> messages;
    for (std::size_t i = 0; i < count; ++i)
        messages[text(originals, i)] = text(translations, i);
    return messages;
}

} // namespace baker
