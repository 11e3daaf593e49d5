/*
 * Builds the alerts for a world or a profile that keeps the game from starting. Both forms of show
 * turn the error's reason into a text key and hand it to open, which joins the translated texts
 * and the path into one message and returns the alert's promise. The texts come from language,
 * which reads them straight from the bundle, so an alert needs neither the game nor its server.
 */
#include "app/StartAlert.h"

#include "app/Profile.h"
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
    switch (reason) {
    case Reason::damaged: return "damaged";
    case Reason::emptied: return "emptied";
    case Reason::foreign: return "foreign";
    case Reason::newer: return "newer";
    case Reason::inUse: return "inUse";
    // Shares the return below with any value outside the enumeration. Having no default label lets
    // the compiler warn about a reason added without a case.
    case Reason::unopenable: break;
    }
    return "unopenable";
}

/// The message takes simple HTML, and a folder may be called "Tom & Jerry". The path keeps its own direction inside a
/// text that runs from right to left.
std::string shownPath(const std::filesystem::path& path)
{
    return "\u2066" + StringUtils::htmlspecialchars(StringUtils::replaceAll(path.string(), "&", "&amp;")) + "\u2069";
}

/// `key` names what is wrong, and with ".help" what to do; `place` introduces the path.
Promise<> open(scene::Stage& stage, const Lang& lang, const std::string& title, const std::string& key,
               const std::string& place, const std::filesystem::path& path, const std::string& untouched)
{
    // One key fetches two texts: error.world.damaged says what is wrong, and
    // error.world.damaged.help, below the path, what to do.
    std::string message =
        fmt::format("{}\n\n{}\n{}\n\n{}", lang.t(key), lang.t(place), shownPath(path), lang.t(key + ".help"));
    // The profile's alert passes no key here, so its message ends with the help.
    if (!untouched.empty())
        message += ' ' + lang.t(untouched);
    return display::UIContainer::open<display::Alert>(stage, alertWidth, alertHeight)
        ->show(message, lang.t(title), lang.t("error.start.quit"));
}

} // namespace

std::unique_ptr<Lang> StartAlert::language(const std::filesystem::path& bundle)
{
    // The first file that exists wins: a device language without a file falls back to English, and
    // only when that is missing too is the Lang made without texts.
    for (const std::string& code : {Lang::deviceLanguage(), std::string("en")}) {
        const std::filesystem::path file = bundle / "assets" / "lang" / (code + ".json");
        if (exists(file))
            return std::make_unique<Lang>(code, Json::parse(Files::read(file)));
    }
    return std::make_unique<Lang>();
}

Promise<> StartAlert::show(scene::Stage& stage, const Lang& lang, const server::UnusableWorld& error)
{
    return open(stage, lang, "error.world.title", fmt::format("error.world.{}", keyOf(error.reason)),
                "error.world.file", error.file, "error.world.untouched");
}

Promise<> StartAlert::show(scene::Stage& stage, const Lang& lang, const UnusableProfile& error)
{
    const bool inUse = error.reason == UnusableProfile::Reason::inUse;
    // For inUse the path is the data folder; for unwritable it is the one that failed, either the
    // data folder or the server's own inside it.
    return open(stage, lang, "error.profile.title", inUse ? "error.profile.inUse" : "error.profile.unwritable",
                "error.profile.folder", error.folder, {});
}

} // namespace fc::app
