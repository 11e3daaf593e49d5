#include "platform/runtime/FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace fc::inline runtime {

namespace {

/// Whether the name still leads to the file that the descriptor has open.
bool stillNamed(int descriptor, const std::filesystem::path& file)
{
    struct stat opened = {};
    struct stat named = {};
    return fstat(descriptor, &opened) == 0 && stat(file.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

} // namespace

std::optional<FileLock> FileLock::take(const std::filesystem::path& file)
{
    for (;;) {
        // A program started meanwhile does not inherit it, and so cannot keep it after the process.
        const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor < 0)
            throw std::system_error(errno, std::generic_category(), file.string());
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            close(descriptor);
            return std::nullopt;
        }
        // The holder before removed the file between its opening and its locking here, so this lock is on a file
        // that nobody else can find: take the one that the name leads to now.
        if (stillNamed(descriptor, file))
            return FileLock(descriptor, file);
        close(descriptor);
    }
}

FileLock::FileLock(FileLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), file_(std::move(other.file_))
{}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    std::swap(descriptor_, other.descriptor_);
    std::swap(file_, other.file_);
    return *this;
}

FileLock::~FileLock()
{
    if (descriptor_ < 0)
        return;
    // Removed while still held, so that whoever opened it meanwhile sees that it went. One put in its place by hand
    // is left alone.
    if (stillNamed(descriptor_, file_))
        unlink(file_.c_str());
    close(descriptor_);
}

} // namespace fc::inline runtime
