/*
 * Writes durations, dates, amounts and placeholders in the words of the current language. The unit
 * suffixes are read once for each set of texts and kept, so time() and timeShort() do no look-up
 * of their own. The filters call back into this object, which must outlive them.
 */
#include "game/controller/GXLang.h"

#include "foundation/log/Log.h"
#include "foundation/utils/StringUtils.h"
#include "foundation/utils/TimeUtils.h"
#include "platform/runtime/Numbers.h"

#include <cmath>

namespace fc::game {

namespace {

Log& logger = Log::named("game.GXLang");

// Runs in step with suffixKeys and suffixes_, one index for all three. The searches below rely on
// the order from largest to smallest.
constexpr std::array units{TimeUtils::DAY, TimeUtils::HOUR, TimeUtils::MINUTE, TimeUtils::SECOND};
constexpr std::array suffixKeys{"lib.time.d", "lib.time.h", "lib.time.m", "lib.time.s"};

std::string fieldOf(const Value& value, std::string_view key)
{
    return (value.isRecord() ? value[key] : value).textOr();
}

} // namespace

GXLang::GXLang(std::string language, const Value& texts) : Lang(std::move(language), texts)
{
    readSuffixes();
}

void GXLang::change(std::string language, const Value& texts)
{
    // The new texts must be in place first, or the suffixes would be read from the former
    // language.
    Lang::change(std::move(language), texts);
    readSuffixes();
}

void GXLang::readSuffixes()
{
    // It is no fault that they are missing before the first language is loaded.
    for (std::size_t unit = 0; unit < units.size(); ++unit)
        suffixes_[unit] = st("!{" + std::string(suffixKeys[unit]) + "}", suffixKeys[unit]);
}

std::string GXLang::t(std::string_view key, const Value& params) const
{
    std::string text = Lang::t(key, params);
    if (text.starts_with("!{"))
        logger.warn("missing traduction", key);
    return text;
}

std::string GXLang::time(double duration, bool ceil) const
{
    // Rounding comes before the split into units, so that it carries over: 59.2 s rounded up is 60
    // s and gives one minute, not 60 seconds. A negative duration counts as 0.
    const double seconds = duration > 0 ? duration / TimeUtils::SECOND : 0;
    const double whole = (ceil ? std::ceil(seconds) : std::floor(seconds)) * TimeUtils::SECOND;

    std::size_t unit = 0;
    while (unit + 1 < units.size() && whole < units[unit])
        ++unit;
    std::string text = numberText(std::floor(whole / units[unit])) + suffixes_[unit];
    // Only the next smaller unit is considered, and it is left out at zero: a day and five minutes
    // is written as one day.
    if (unit + 1 < units.size())
        if (const double rest = std::floor(std::fmod(whole, units[unit]) / units[unit + 1]); rest > 0)
            text += " " + numberText(rest) + suffixes_[unit + 1];
    return text;
}

std::string GXLang::timeShort(double duration, bool ceil) const
{
    // The unit is chosen before rounding: 47 hours are 1.96 days, too few for days even when
    // rounding up, and stay hours.
    for (std::size_t unit = 0; unit < units.size(); ++unit)
        if (const double count = duration / units[unit]; count >= 2)
            return numberText(ceil ? std::ceil(count) : std::floor(count)) + suffixes_[unit];
    // Anything under two seconds, negative durations included, ends here.
    return "0" + suffixes_.back();
}

std::string GXLang::date(double timestamp) const
{
    return TimeUtils::date(timestamp, "d/m H:i");
}

std::string GXLang::numberShort(double value) const
{
    return StringUtils::numberFormatShort(value);
}

Lang::Filters GXLang::gameFilters() const
{
    return {
        {"Time", [this](const Value& duration) { return time(duration.toNumber()); }},
        {"Money", [this](const Value& amount) { return numberShort(amount.toNumber()) + "$"; }},
        {"Player",
         [](const Value& player) {
             const std::string name = fieldOf(player, "name");
             return name.empty() ? "?" : name;
         }},
        {"Building",
         [this](const Value& building) {
             const std::string type = fieldOf(building, "type");
             return type.empty() ? "?" : t("buildings.types." + type + ".name");
         }},
    };
}

} // namespace fc::game
