#pragma once

#include "foundation/Err.h"

#include <functional>
#include <map>

namespace fc::inline foundation {

/// A named logger. All of them append to one text in memory, which the log viewer shows and error reports send.
/// A source file gets its own with `Log& logger = Log::named("minigames.MiniGameBoot");`.
class Log {
public:
    enum Level { LOG_LEVEL_ALL, LOG_LEVEL_DEBUG, LOG_LEVEL_INFO, LOG_LEVEL_WARN, LOG_LEVEL_ERROR, LOG_LEVEL_FATAL };

    /// Lines below this level are not recorded.
    static inline Level globalLogLevel = LOG_LEVEL_INFO;
    static inline int logNameLength = 15;
    /// Turns the run time into the head of a line.
    static std::string minutesAndSeconds(double runTime);
    static inline std::string (*timeFormatter)(double runTime) = minutesAndSeconds;
    /// Gets every recorded line.
    static inline std::function<void(const std::string& line)> logListener;
    /// Gets every uncaught error.
    static inline std::function<void(const Err& error)> errorListener;

    /// The one logger of that name. What precedes the last dot is its package, which only restrictions look at.
    static Log& named(std::string_view scope, Level level = LOG_LEVEL_ALL);
    /// The logger without a scope.
    static Log& instance();

    /// Silence all loggers but these, or just these. A rule is a logger's name, or a package followed by ".*".
    /// Errors are recorded all the same.
    static void only(const std::vector<std::string>& rules);
    static void except(const std::vector<std::string>& rules);

    /// Every recorded line.
    static const std::string& traces();
    /// The error message, a rule and the traces: the body of an error report.
    static std::string logs();
    static const std::optional<std::string>& errorMessage();
    static void setErrorMessage(std::optional<std::string> message);

    /// From now on, what escapes a callback of the current loop is logged and handed to errorListener.
    static void logUncaughtErrors(std::function<void(const Err& error)> listener = {});

    /// The values are whatever converts to a Value, or an Err. Records are written as JSON, and secrets hidden.
    template <class... Values>
    void debug(const Values&... values)
    {
        write(LOG_LEVEL_DEBUG, values...);
    }
    template <class... Values>
    void info(const Values&... values)
    {
        write(LOG_LEVEL_INFO, values...);
    }
    template <class... Values>
    void warn(const Values&... values)
    {
        write(LOG_LEVEL_WARN, values...);
    }
    template <class... Values>
    void error(const Values&... values)
    {
        write(LOG_LEVEL_ERROR, values...);
    }
    template <class... Values>
    void fatal(const Values&... values)
    {
        write(LOG_LEVEL_FATAL, values...);
    }

    void time(const std::string& name);
    /// Logs and gives the milliseconds since time(name); NaN when that was never called.
    double timeEnd(const std::string& name);

    bool enabled = true;
    Level logLevel = LOG_LEVEL_ALL;

private:
    struct Shared;
    static Shared& shared();
    static void restrict(const std::vector<std::string>& rules, bool inclusive);
    static std::string describe(const Value& value);
    template <std::same_as<Err> Error>
    static std::string describe(const Error& error)
    {
        return describeError(error);
    }
    static std::string describeError(const Err& error);

    template <class... Values>
    void write(Level level, const Values&... values)
    {
        if (level >= logLevel && level >= globalLogLevel && (enabled || level >= LOG_LEVEL_ERROR))
            log(level, {describe(values)...});
    }
    void log(Level level, std::initializer_list<std::string> values);
    void applyRestrictions();

    std::string package_;
    std::string name_;
    std::string decoratedName_;
    std::map<std::string, double> times_;
};

} // namespace fc::inline foundation
