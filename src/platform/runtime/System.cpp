#include "platform/runtime/System.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

void returnLargeBlocks()
{
#ifdef __GLIBC__
    // A fixed bar also stops the allocator from moving it. A megabyte is past what a frame allocates, so no frame
    // maps and unmaps memory of its own.
    constexpr int largeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

} // namespace fc::inline runtime::System
