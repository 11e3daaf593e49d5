#pragma once

#include <filesystem>
#include <optional>

namespace fc::inline runtime {

/// A lock that one holder at a time keeps on a file, for as long as it lives, and that removes the file when it goes.
/// The system lets go of it however the process ends, so a crash leaves nothing to clean up but the file, which holds
/// nothing and is taken again.
class FileLock {
public:
    /// Takes the lock, making the file when it is missing, or gives nothing when another holder has it, in this process
    /// or another. Throws std::system_error when the file cannot be made.
    static std::optional<FileLock> take(const std::filesystem::path& file);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    ~FileLock();

private:
    FileLock(int descriptor, std::filesystem::path file) : descriptor_(descriptor), file_(std::move(file)) {}

    int descriptor_;
    std::filesystem::path file_;
};

} // namespace fc::inline runtime
