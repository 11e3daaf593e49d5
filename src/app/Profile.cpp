/*
 * Settles which folder holds one server's data, creates it, and locks the data folder above it for
 * as long as the Profile lives. The folders are created before the lock is taken, because the lock
 * file lies inside them. A folder that cannot be created, written or locked is reported as an
 * UnusableProfile that names it.
 */
#include "app/Profile.h"

#include "app/CommandLine.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Url.h"

#include <cerrno>
#include <fmt/format.h>
#include <system_error>
#include <unistd.h>

namespace fc::app {
namespace {

std::string nameOf(const CommandLine& options)
{
    // Has to give a single path component, because the constructor takes the folder's parent as
    // the data folder.
    if (!options.server.empty())
        return Url::encodeComponent(options.server);
    return options.local ? "offline" : "built-in";
}

std::filesystem::path dataFolderOf(const CommandLine& options)
{
    return options.dataDir.empty() ? Files::storageFolder() : std::filesystem::absolute(options.dataDir);
}

UnusableProfile unwritable(const std::filesystem::path& folder, std::error_code cause)
{
    return {UnusableProfile::Reason::unwritable, folder,
            fmt::format("cannot write in {}: {}", folder.string(), cause.message())};
}

} // namespace

Profile::Profile(const CommandLine& options) : name(nameOf(options)), folder(dataFolderOf(options) / name)
{
    const std::filesystem::path data = folder.parent_path();
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure)
        throw unwritable(data, failure);
    // create_directories reports no error for a folder that already exists, even a read-only one.
    if (access(folder.c_str(), W_OK) != 0)
        throw unwritable(folder, {errno, std::generic_category()});

    std::optional<FileLock> lock;
    try {
        // Lies in the data folder, not the server's own, so instances on different servers exclude
        // each other too.
        lock = FileLock::take(data / "lock");
    } catch (const std::system_error& error) {
        throw unwritable(data, error.code());
    }
    if (!lock)
        throw UnusableProfile(UnusableProfile::Reason::inUse, data,
                              fmt::format("the game is already running on {}", data.string()));
    lock_ = std::move(lock);
}

} // namespace fc::app
