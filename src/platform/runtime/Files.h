#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fc::inline runtime {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's two folders, and whole-file reading and writing. File contents are bytes held in a std::string.
/// Whatever can fail throws FileError. Set the folders before any other thread starts.
namespace Files {

using Path = std::filesystem::path;

/// The read-only files that ship with the game: "bundle" beside the program, unless set.
const Path& bundleFolder();
void setBundleFolder(Path folder);

/// What the game keeps for this user: "football-club" in the XDG data folder, unless set.
const Path& storageFolder();
void setStorageFolder(Path folder);

/// `folder` joined with a name that may come from outside, or nothing when the name would lead out of the folder.
std::optional<Path> inside(const Path& folder, std::string_view relative);

/// A path inside the bundle or the storage folder. A name that leads out of it is an error.
Path bundle(std::string_view relative);
Path storage(std::string_view relative);

bool exists(const Path& path);
std::string read(const Path& file);

/// Replaces the file in one step, making its folders first. After a failure the old file is still whole.
void write(const Path& file, std::string_view content);

/// Like write(), for what cannot be fetched again: only its owner can read the file, and it is on the disk when the
/// call returns.
void writeSecret(const Path& file, std::string_view content);

void makeFolder(const Path& folder);

/// Deletes a file, or a folder with all that it holds. A missing one is no error.
void remove(const Path& path);

} // namespace Files
} // namespace fc::inline runtime
