#pragma once

#include <map>
#include <string>

namespace baker {

/// The messages of a system gettext catalogue, by their English text; empty when the language has none.
/// The file is read directly because gettext() only answers for locales that are generated on the machine.
std::map<std::string, std::string> readCatalogue(const std::string& domain, const std::string& language);

} // namespace baker
