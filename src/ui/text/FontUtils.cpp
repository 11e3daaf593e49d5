/*
 * Answers font questions from what is installed on the system, and rejects any request for a
 * bundled font.
 */
#include "ui/text/FontUtils.h"

#include "foundation/log/Log.h"
#include "platform/scene/text/Fonts.h"

#include <algorithm>

namespace fc::inline foundation::FontUtils {

bool hasFont(const std::string& name)
{
    return scene::Fonts::isInstalled(name);
}

std::string getFirstSupported(const std::vector<std::string>& names)
{
    // The order is the preference: of {A, B, C} with B and C installed, B wins. back() needs a
    // non-empty list, hence the check before it.
    const auto found = std::ranges::find_if(names, hasFont);
    return found != names.end() ? *found : names.empty() ? "" : names.back();
}

Promise<> loadFontFromBundle(const std::string& path)
{
    Log::named("utils.FontUtils").info("loadFontFromBundle: not supported", path);
    return rejectedWith({Err::INVALID_DATA, path});
}

} // namespace fc::inline foundation::FontUtils
