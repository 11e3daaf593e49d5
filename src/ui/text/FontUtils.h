#pragma once

#include "foundation/promise/Promise.h"

namespace fc::inline foundation::FontUtils {

/// Whether the system has a font family of exactly this name.
bool hasFont(const std::string& name);
/// The last name when the system has none of them.
std::string getFirstSupported(const std::vector<std::string>& names);
/// Always rejects: fonts that come inside a code bundle cannot be used, since the program loads no code.
Promise<> loadFontFromBundle(const std::string& path);

} // namespace fc::inline foundation::FontUtils
