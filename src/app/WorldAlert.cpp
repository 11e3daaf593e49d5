/*
 * Chooses the player's language, words the reason a world cannot be used as a message with the
 * file's path, and shows it in an alert with one button. language() comes first, as show() takes
 * its texts from the Lang it is given.
 */
#include "app/WorldAlert.h"

#include "display/Alert.h"
#include "foundation/localization/Lang.h"
#include "foundation/utils/StringUtils.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"
#include "server/core/Database.h"

#include <fmt/format.h>

namespace fc::app {
namespace {

constexpr double alertWidth = 640;
constexpr double alertHeight = 260;

std::string_view keyOf(server::UnusableWorld::Reason reason)
{
    using Reason = server::UnusableWorld::Reason;
    // The last enumerator leaves the switch for the final return, so a value outside the
    // enumeration also gets a key.
    switch (reason) {
    case Reason::damaged: return "damaged";
    case Reason::emptied: return "emptied";
    case Reason::foreign: return "foreign";
    case Reason::newer: return "newer";
    case Reason::inUse: return "inUse";
    case Reason::unopenable: break;
    }
    return "unopenable";
}

/// The message takes simple HTML, and a folder may be called "Tom & Jerry". The path keeps its own direction inside a
/// text that runs from right to left.
std::string shownPath(const std::filesystem::path& file)
{
    // Ampersands go first: replaced after the other characters, those of the new entities would be
    // changed too. U+2066 opens a left-to-right isolate and U+2069 closes it.
    return "\u2066" + StringUtils::htmlspecialchars(StringUtils::replaceAll(file.string(), "&", "&amp;")) + "\u2069";
}

} // namespace

std::unique_ptr<Lang> WorldAlert::language(const std::filesystem::path& bundle)
{
    for (const std::string& code : {Lang::deviceLanguage(), std::string("en")}) {
        const std::filesystem::path file = bundle / "assets" / "lang" / (code + ".json");
        if (exists(file))
            return std::make_unique<Lang>(code, Json::parse(Files::read(file)));
    }
    // With neither file there, the caller still gets a Lang and not null.
    return std::make_unique<Lang>();
}

Promise<> WorldAlert::show(scene::Stage& stage, const Lang& lang, const server::UnusableWorld& error)
{
    // A damaged world gives "error.world.damaged" for what is wrong and "error.world.damaged.help"
    // for what to do.
    const std::string key = fmt::format("error.world.{}", keyOf(error.reason));
    const std::string message =
        fmt::format("{}\n\n{}\n{}\n\n{} {}", lang.t(key), lang.t("error.world.file"), shownPath(error.file),
                    lang.t(key + ".help"), lang.t("error.world.untouched"));
    return display::UIContainer::open<display::Alert>(stage, alertWidth, alertHeight)
        ->show(message, lang.t("error.world.title"), lang.t("error.world.quit"));
}

} // namespace fc::app
