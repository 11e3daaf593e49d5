#include "platform/runtime/System.h"

#include <fmt/format.h>
#include <sys/utsname.h>

namespace fc::inline runtime::System {

std::string os()
{
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", &system.sysname[0], &system.release[0]);
}

std::string version()
{
#ifdef NDEBUG
    return "C++ " __VERSION__;
#else
    return "C++ " __VERSION__ " (debugger)";
#endif
}

} // namespace fc::inline runtime::System
