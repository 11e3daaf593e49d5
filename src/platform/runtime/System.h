#pragma once

#include <string>

/// What the program runs on, for logs and error reports.
namespace fc::inline runtime::System {

/// The operating system's name and version.
std::string os();
/// The compiler that built this runtime, and whether it is a debugging build.
std::string version();

} // namespace fc::inline runtime::System
