/*
 * Reads, replaces and removes whole files, and resolves relative names inside the bundle and
 * storage folders. Each of the two roots is worked out on first use and can be set to another
 * folder, which later lookups then use. Names given to bundle() and storage() pass through
 * inside(), while the other functions take any path as it is. Failed reads, writes, folder
 * creations and removals surface as FileError with the system's message.
 */
#include "platform/runtime/Files.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace fc::inline runtime::Files {
namespace {

namespace fs = std::filesystem;

enum class Kind { Ordinary, Secret };

// The default error is read from errno at the moment of the call, so call this right after the
// failed system call, before anything else can change errno.
[[noreturn]] void fail(std::string_view action, const Path& path,
                       std::error_code error = {errno, std::generic_category()})
{
    throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), error.message()));
}

class OpenFile {
public:
    OpenFile(Path path, int flags, mode_t mode = 0)
        : path_(std::move(path)), descriptor_(::open(path_.c_str(), flags | O_CLOEXEC, mode))
    {
        // Throwing here skips the destructor, so a descriptor of -1 is never closed.
        if (descriptor_ < 0)
            fail("open", path_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor_); }

    std::string readAll()
    {
        std::string content;
        char block[1 << 16];
        // A count of 0 is the end of the file and ends the loop. A failure gives -1, which goes on
        // into the body, where a call interrupted by a signal is simply tried again.
        while (const ssize_t count = ::read(descriptor_, block, sizeof block)) {
            if (count > 0)
                content.append(block, count);
            else if (errno != EINTR)
                fail("read", path_);
        }
        return content;
    }

    void writeAll(std::string_view content)
    {
        while (!content.empty()) {
            // The system may take only part of the content, so the rest is offered again until
            // nothing is left.
            if (const ssize_t count = ::write(descriptor_, content.data(), content.size()); count >= 0)
                content.remove_prefix(count);
            else if (errno != EINTR)
                fail("write", path_);
        }
    }

    void sync()
    {
        if (::fsync(descriptor_) != 0)
            fail("write", path_);
    }

private:
    Path path_;
    int descriptor_;
};

// Writes a draft and renames it over the file, so a reader finds either the old content or the
// new, never half of it. When a step fails, the draft is removed and the old file stays as it was.
void replace(const Path& file, std::string_view content, Kind kind)
{
    if (file.has_parent_path())
        makeFolder(file.parent_path());

    static std::atomic<unsigned> serial;
    // The draft lies in the file's own folder because a rename cannot cross file systems. The
    // process id and the serial keep drafts of other processes and threads apart.
    const Path draft = file.parent_path() / fmt::format(".draft-{}-{}", ::getpid(), ++serial);
    try {
        OpenFile output(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, kind == Kind::Secret ? 0600 : 0666);
        output.writeAll(content);
        // Waiting for the disk costs a frame or more, which is too much for files that are saved during play.
        if (kind == Kind::Secret)
            output.sync();
        if (::rename(draft.c_str(), file.c_str()) != 0)
            fail("replace", file);
    } catch (const FileError&) {
        ::unlink(draft.c_str());
        throw;
    }
}

Path dataHome()
{
    // A relative path in this variable is passed over, as if it were not set.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && Path(xdg).is_absolute())
        return xdg;
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share";
}

/// Beside the program in a build folder, and under share/ once it is installed.
Path defaultBundle()
{
    const Path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const Path installed = programFolder.parent_path() / "share/football-club/bundle";
    std::error_code failure;
    // The folder beside the program wins when both exist, and is also the answer when neither
    // does.
    return !fs::is_directory(programFolder / "bundle", failure) && fs::is_directory(installed, failure)
               ? installed
               : programFolder / "bundle";
}

Path& bundleRoot()
{
    static Path folder = defaultBundle();
    return folder;
}

Path& storageRoot()
{
    static Path folder = dataHome() / "football-club";
    return folder;
}

Path requireInside(const Path& folder, std::string_view relative)
{
    if (auto path = inside(folder, relative))
        return *path;
    throw FileError(fmt::format("{} lies outside {}", relative, folder.string()));
}

} // namespace

const Path& bundleFolder()
{
    return bundleRoot();
}

void setBundleFolder(Path folder)
{
    bundleRoot() = std::move(folder);
}

const Path& storageFolder()
{
    return storageRoot();
}

void setStorageFolder(Path folder)
{
    storageRoot() = std::move(folder);
}

// Gives nothing for a name that leads out of the folder. The check works on the text alone, so the
// path need not exist: a/../b becomes b and is accepted, while a/../../b becomes ../b and is
// refused, as is any absolute path.
std::optional<Path> inside(const Path& folder, std::string_view relative)
{
    // The system would stop reading the name at a zero byte, and so open another path than the one checked here.
    if (relative.find('\0') != relative.npos)
        return std::nullopt;

    const Path normal = Path(relative).lexically_normal();
    if (normal.has_root_path() || (!normal.empty() && *normal.begin() == ".."))
        return std::nullopt;
    return folder / normal;
}

Path bundle(std::string_view relative)
{
    return requireInside(bundleFolder(), relative);
}

Path storage(std::string_view relative)
{
    return requireInside(storageFolder(), relative);
}

bool exists(const Path& path)
{
    // An error while looking counts as not existing, instead of being thrown.
    std::error_code unreachable;
    return fs::exists(path, unreachable);
}

std::string read(const Path& file)
{
    return OpenFile(file, O_RDONLY).readAll();
}

void write(const Path& file, std::string_view content)
{
    replace(file, content, Kind::Ordinary);
}

void writeSecret(const Path& file, std::string_view content)
{
    replace(file, content, Kind::Secret);
}

void makeFolder(const Path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        fail("create", folder, error);
}

// Removes a folder with all that it holds. A path that does not exist is no error.
void remove(const Path& path)
{
    std::error_code error;
    fs::remove_all(path, error);
    if (error)
        fail("delete", path, error);
}

} // namespace fc::inline runtime::Files
