/*
 * Formats log lines, appends them to one text in memory and hands them to a listener. The loggers,
 * the restrictions, the traces and the last error message live in a single shared state, created
 * on first use. The level and restriction checks happen in the header's write(), which also has
 * describe() mask and format each value before log() joins them. Restrictions are worked out in
 * advance into each logger's enabled flag, so they are applied again whenever a rule or a logger
 * is added.
 */
#include "foundation/log/Log.h"

#include "foundation/log/Secrets.h"
#include "foundation/utils/StringUtils.h"
#include "foundation/utils/TimeUtils.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

namespace fc::inline foundation {

namespace {

// Indexed by Level, so the order and number must match that enum.
constexpr std::array<std::string_view, 6> tags{"  ", " d", "  ", " !", " ERROR ", " FATAL "};

struct LogRestriction {
    std::string rule;
    bool inclusive;

    bool concerns(const std::string& package, const std::string& name) const
    {
        // The rule keeps its dot and the package gains one, so "game.*" covers the packages "game"
        // and "game.map" but not "gameplay".
        return rule.ends_with(".*") ? (package + ".").starts_with(rule.substr(0, rule.size() - 1)) : rule == name;
    }
};

double runTime()
{
    // Loggers also work before a loop exists, and their lines then carry time 0.
    return Loop::exists() ? Loop::current().runTime() : 0;
}

std::string localDateAndTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    // strftime returns the number of characters written, which becomes the length of the string.
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local)};
}

} // namespace

std::string Log::minutesAndSeconds(double runTime)
{
    return TimeUtils::time(runTime, "{m}:{s}");
}

struct Log::Shared {
    std::map<std::string, Log> loggers;
    std::vector<LogRestriction> restrictions;
    std::string traces = localDateAndTime() + "\n";
    std::optional<std::string> errorMessage;
    Subscription uncaughtErrors;
};

Log::Shared& Log::shared()
{
    // Built at the first call, because source files fetch their loggers while globals are still
    // being initialized, in no fixed order between files.
    static Shared shared;
    return shared;
}

Log& Log::named(std::string_view scope, Level level)
{
    const std::size_t dot = scope.rfind('.');
    const std::string name(dot == scope.npos ? scope : scope.substr(dot + 1));
    // Only the part after the last dot is the key, so "a.Boot" and "b.Boot" share one logger, with
    // the package and level of whichever came first. Map entries do not move, so references handed
    // out stay valid as more are added.
    const auto [entry, isNew] = shared().loggers.try_emplace(name);
    Log& logger = entry->second;
    if (isNew) {
        logger.package_ = dot == scope.npos ? "" : scope.substr(0, dot);
        logger.name_ = name;
        logger.decoratedName_ = name.empty() ? "" : " " + StringUtils::normalize(name, logNameLength, " ", "..", 0.5);
        logger.logLevel = level;
        logger.applyRestrictions();
    }
    return logger;
}

Log& Log::instance()
{
    return named("null");
}

void Log::only(const std::vector<std::string>& rules)
{
    restrict(rules, true);
}

void Log::except(const std::vector<std::string>& rules)
{
    restrict(rules, false);
}

void Log::restrict(const std::vector<std::string>& rules, bool inclusive)
{
    for (const auto& rule : rules)
        shared().restrictions.push_back({rule, inclusive});
    // Loggers that exist already are updated here, later ones in named().
    for (auto& [name, logger] : shared().loggers)
        logger.applyRestrictions();
}

void Log::applyRestrictions()
{
    enabled = std::ranges::all_of(shared().restrictions, [this](const LogRestriction& restriction) {
        return restriction.concerns(package_, name_) == restriction.inclusive;
    });
}

const std::string& Log::traces()
{
    return shared().traces;
}

std::string Log::logs()
{
    return errorMessage().value_or("null") + "\n" + std::string(28, '-') + "\n" + traces();
}

const std::optional<std::string>& Log::errorMessage()
{
    return shared().errorMessage;
}

void Log::setErrorMessage(std::optional<std::string> message)
{
    // Masked on the way in, since logs() puts the message into the report as it is.
    shared().errorMessage = message ? Secrets::maskedText(*message) : message;
}

void Log::logUncaughtErrors(std::function<void(const Err& error)> listener)
{
    if (listener)
        errorListener = std::move(listener);
    // Assigning replaces the subscription held from an earlier call.
    shared().uncaughtErrors =
        Loop::current().signalUncaught.add(Owner::forever(), [](const std::exception_ptr& thrown) {
            const Err error = Err::fromException(thrown);
            const std::string text = (error.kind == Err::Kind::type ? "Unknown error: " : "") + describe(error);
            instance().error("Uncaught " + text);
            setErrorMessage(text);
            // Calls a copy, so the listener may replace errorListener while it runs. By then the
            // error is already in the traces.
            if (const auto tell = errorListener)
                tell(error);
        });
}

void Log::time(const std::string& name)
{
    times_[name] = std::floor(runTime());
}

double Log::timeEnd(const std::string& name)
{
    const auto start = times_.find(name);
    if (start == times_.end())
        return notANumber;
    // Both times are rounded down before subtracting: from 1200.7 to 1450.2 gives 250. A start of
    // 0 is not logged, but the elapsed time is still returned. The entry stays, so one start can
    // be measured several times.
    const double elapsed = std::floor(runTime()) - start->second;
    if (start->second != 0)
        info("Time: " + name + " " + numberText(elapsed) + "ms");
    return elapsed;
}

std::string Log::describe(const Value& value)
{
    // Masks while the fields still have their names, before the value becomes text.
    const Value safe = Secrets::masked(value);
    return safe.isRecord() ? Json::stringify(safe) : safe.toText();
}

std::string Log::describeError(const Err& error)
{
    return Err(Secrets::maskedText(error.message), error.data.truthy() ? describe(error.data) : "", error.kind)
        .toString();
}

void Log::log(Level level, std::initializer_list<std::string> values)
{
    std::string line = timeFormatter(runTime()).append(tags[level]).append(decoratedName_);
    for (const auto& value : values)
        line += " " + value;
    // Recorded before the listener runs, so a listener that throws does not lose the line.
    shared().traces += line + "\n";
    try {
        if (logListener)
            logListener(line);
    } catch (...) {
        // Logging never fails its caller.
    }
}

} // namespace fc::inline foundation
