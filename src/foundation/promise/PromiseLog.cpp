/*
 * Passes the log events of promises to registered loggers through one signal, shared by the whole
 * program; log() dispatches to whoever is subscribed.
 */
#include "foundation/promise/PromiseLog.h"

namespace fc::inline foundation::PromiseLog {

namespace {

Signal<const std::string&, LogLevel, const std::string&> loggers;

} // namespace

Subscription registerLogger(Owner owner, Logger logger)
{
    return loggers.add(std::move(owner), std::move(logger));
}

void log(const std::string& category, LogLevel level, const std::string& message)
{
    loggers.dispatch(category, level, message);
}

} // namespace fc::inline foundation::PromiseLog
