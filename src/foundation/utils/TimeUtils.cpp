#include "foundation/utils/TimeUtils.h"

#include "foundation/utils/StringUtils.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Numbers.h"

#include <cmath>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace fc::inline foundation::TimeUtils {

namespace {

/// The session's clock, made at the first reading. Each loop has its own.
struct Sample final : Loop::Source {
    std::optional<SessionClock> clock;

    void poll() override {}
    bool busy() const override { return false; }
};

std::string digits(double value, int width = 2)
{
    return StringUtils::padNumber(std::floor(value), width);
}

/// A duration format, read once: literal texts, and the codes in braces.
struct Piece {
    std::string text;
    bool code;
};
using Format = std::vector<Piece>;

Format parse(std::string_view format)
{
    Format pieces;
    for (std::size_t brace = format.find('{'); brace != format.npos; brace = format.find('{')) {
        const std::size_t end = std::min(format.find('}', brace), format.size());
        if (brace > 0)
            pieces.push_back({std::string(format.substr(0, brace)), false});
        pieces.push_back({std::string(format.substr(brace + 1, end - brace - 1)), true});
        format.remove_prefix(std::min(end + 1, format.size()));
    }
    if (!format.empty())
        pieces.push_back({std::string(format), false});
    return pieces;
}

/// The formats that time() has read, for the life of the process. The log formats its times from any thread.
const Format& parsed(std::string_view format)
{
    static std::mutex mutex;
    static std::map<std::string, Format, std::less<>> formats;
    const std::scoped_lock lock(mutex);
    auto found = formats.find(format);
    if (found == formats.end())
        found = formats.emplace(std::string(format), parse(format)).first;
    return found->second;
}

std::string codeText(std::string_view code, double duration);

std::string formatted(const Format& format, double duration)
{
    std::string text = duration < 0 ? "-" : "";
    for (const Piece& piece : format)
        text += piece.code ? codeText(piece.text, std::abs(duration)) : piece.text;
    return text;
}

std::string codeText(std::string_view code, double duration)
{
    struct Unit {
        std::string_view code;
        double within;
        double size;
        int width = 2;
    };
    static constexpr Unit units[] = {{"d", infinity, DAY}, {"h", DAY, HOUR},        {"H", infinity, HOUR},
                                     {"m", HOUR, MINUTE},  {"M", infinity, MINUTE}, {"s", MINUTE, SECOND},
                                     {"cs", SECOND, 10},   {"ms", SECOND, 1, 3}};
    for (const Unit& unit : units)
        if (unit.code == code)
            return digits(std::fmod(duration, unit.within) / unit.size, unit.width);
    return {};
}

std::tm localTime(double timestamp)
{
    constexpr double farthest = 8.64e15;
    const auto seconds = static_cast<std::time_t>(std::abs(timestamp) <= farthest ? std::floor(timestamp / SECOND) : 0);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

double localMidnight(double timestamp)
{
    std::tm day = localTime(timestamp);
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    day.tm_isdst = -1;
    return static_cast<double>(std::mktime(&day)) * SECOND;
}

/// The wall clock is read once, at the first call; from then on the run time moves the game's clock. Every work,
/// countdown and time that the server gives is counted on it, so a date that the player sets while the game runs must
/// not reach it: read afresh, a day set on would show the next work as done at once, and an hour an hour too little.
double sessionTime()
{
    Loop& loop = Loop::current();
    Sample& sample = loop.source<Sample>();
    if (!sample.clock)
        sample.clock.emplace(loop.clock());
    return sample.clock->wallTime();
}

} // namespace

double now()
{
    return sessionTime();
}

double now2()
{
    return sessionTime();
}

std::string time(double duration, std::string_view format)
{
    return formatted(parsed(format), duration);
}

std::function<std::string(double)> createTimeFormatter(std::string format)
{
    return [format = parse(format)](double duration) { return formatted(format, duration); };
}

std::string date(double timestamp, std::string format)
{
    const std::tm local = localTime(timestamp);
    const std::string year = std::to_string(local.tm_year + 1900);
    const bool morning = local.tm_hour < 12;
    const std::pair<const char*, std::string> letters[] = {
        {"d", digits(local.tm_mday)},
        {"j", digits(local.tm_mday, 1)},
        {"m", digits(local.tm_mon + 1)},
        {"n", digits(local.tm_mon + 1, 1)},
        {"Y", year},
        {"y", year.substr(std::min<std::size_t>(2, year.size()))},
        {"a", morning ? "am" : "pm"},
        {"A", morning ? "AM" : "PM"},
        {"h", digits((local.tm_hour + 11) % 12 + 1)},
        {"H", digits(local.tm_hour)},
        {"i", digits(local.tm_min)},
        {"s", digits(local.tm_sec)},
        {"u", digits(timestamp - std::floor(timestamp / SECOND) * SECOND, 3)}};
    for (const auto& [letter, text] : letters)
        format = StringUtils::replaceFirst(std::move(format), letter, text);
    return format;
}

std::string clock(double duration, bool millisecondsOn, bool secondsOn, bool minutesOn, bool hoursOn, bool daysOn)
{
    const double length = std::abs(duration);
    std::string text;
    const auto prepend = [&](std::string_view code) {
        text = codeText(code, length) + (text.empty() ? "" : ":") + text;
    };
    if (millisecondsOn || secondsOn)
        prepend("s");
    if (millisecondsOn && std::fmod(length, SECOND) >= 1)
        text += "." + codeText("ms", length);
    if (minutesOn)
        prepend("m");
    if (hoursOn && length >= HOUR)
        prepend("h");
    if (daysOn && length >= DAY)
        text = digits(length / DAY, 1) + "d " + text;
    return (duration < 0 ? "-" : "") + text;
}

int getDeltaDays(double timestamp)
{
    // Rounded, because a day on which the clocks change is an hour shorter or longer.
    return toInt32(roundHalfUp((localMidnight(timestamp) - localMidnight(now())) / DAY));
}

} // namespace fc::inline foundation::TimeUtils
