#include "platform/runtime/System.h"

#include <gtest/gtest.h>

// The address sanitizer brings its own allocator, and only the C library's is tuned: this belongs to the plain builds.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)

#include <cstdlib>
#include <cstring>
#include <malloc.h>

namespace fc::test {
namespace {

/// Keeps the compiler from leaving out a block that is never read.
void* volatile kept = nullptr;

std::size_t mappedBytes()
{
    return mallinfo2().hblkhd;
}

TEST(System, AFreedLargeBlockGoesBackAlsoAfterABiggerOne)
{
    System::returnLargeBlocks();
    constexpr std::size_t megabyte = 1 << 20;
    const std::size_t before = mappedBytes();
    // An atlas of 24 MB comes and goes, then one of 8 MB. Left to itself, the allocator would have raised its bar
    // past 8 MB with the first, and the second would stay in its heap after it is freed.
    for (const std::size_t size : {24 * megabyte, 8 * megabyte}) {
        kept = std::malloc(size);
        ASSERT_NE(kept, nullptr);
        std::memset(kept, 1, size);
        EXPECT_GE(mappedBytes(), before + size) << size / megabyte << " MB";
        std::free(kept);
        EXPECT_EQ(mappedBytes(), before) << size / megabyte << " MB";
    }
}

} // namespace
} // namespace fc::test

#endif
