#pragma once

#include <string>

/// What the program runs on, for logs and error reports, and how it takes memory from the system.
namespace fc::inline runtime::System {

/// The operating system's name and version.
std::string os();
/// The compiler that built this runtime, and whether it is a debugging build.
std::string version();

/// Has every large block go back to the operating system as soon as it is freed. Pictures and textures come and go
/// by tens of megabytes; left to itself, the allocator raises its bar for a block of its own each time such a block
/// is freed, keeps the space of those below the bar in its heaps, and the program's size then only grows. Called
/// first thing in main.
void returnLargeBlocks();

} // namespace fc::inline runtime::System
