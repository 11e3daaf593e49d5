#pragma once

#include "platform/runtime/Signal.h"

#include <string>

/// Where Promise::log() sends its events, for whoever follows a chain while debugging.
namespace fc::inline foundation::PromiseLog {

enum LogLevel { DEBUG = 2, INFO = 4, WARN = 6, ERROR = 8, FATAL = 1000 };

using Logger = std::function<void(const std::string& category, LogLevel level, const std::string& message)>;

/// Cancelling the subscription unregisters the logger.
Subscription registerLogger(Owner owner, Logger logger);
void log(const std::string& category, LogLevel level, const std::string& message);

} // namespace fc::inline foundation::PromiseLog
