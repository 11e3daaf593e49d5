#pragma once

#include <filesystem>
#include <optional>

namespace fc::inline runtime {

/// A lock that one holder at a time keeps on a file, for as long as it lives. The system lets go of it however the
/// process ends, so a crash leaves nothing to clean up; the file itself stays.
class FileLock {
public:
    /// Takes the lock, making the file when it is missing, or gives nothing when another holder has it, in this process
    /// or another. Throws std::system_error when the file cannot be made.
    static std::optional<FileLock> take(const std::filesystem::path& file);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    ~FileLock();

private:
    explicit FileLock(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

} // namespace fc::inline runtime
