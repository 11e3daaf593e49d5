/*
 * Works on real files through Files and SealedFileStore, breaks or blocks them, and checks what
 * can still be read. Each call goes to a newly made store, so a value must come back without help
 * from the object that wrote it.
 */
#include "platform/runtime/SealedFileStore.h"
#include "support/runtime/TestFolders.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace fc::test {
namespace {

namespace fs = std::filesystem;

struct FilesTest : testing::Test, TestFolders {};

TEST_F(FilesTest, ANameCannotLeaveItsFolder)
{
    for (const char* name : {"../x", "a/../../x", "/etc/passwd", ".."})
        EXPECT_FALSE(Files::inside("/base", name)) << name;
    // A name that merely begins with two dots is an ordinary one, so the check must go by whole
    // path components.
    EXPECT_EQ(Files::inside("/base", "a/..b/c"), "/base/a/..b/c");
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileWhole)
{
    const auto file = Files::storage("deep/save");
    Files::write(file, "old");

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit is lowered: a process without privileges could not raise the hard one
    // again afterwards.
    const rlimit full{100, roomy.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write past 100 bytes fail with
    // an error that can become a FileError.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_THROW(Files::write(file, std::string(1000, 'x')), FileError);
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_EQ(Files::read(file), "old");
    // One entry means that the failed write left no partial file beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(FilesTest, ASealedSecretIsItsOwnersAndItsServersAlone)
{
    SealedFileStore("home").set("code", "open sesame");
    EXPECT_EQ(SealedFileStore("home").get("code"), "open sesame");
    EXPECT_FALSE(SealedFileStore("elsewhere").get("code"));

    for (const auto& entry : fs::recursive_directory_iterator(Files::storageFolder())) {
        if (!entry.is_regular_file())
            continue;
        std::string contents = Files::read(entry.path());
        EXPECT_EQ(contents.find("sesame"), contents.npos);
        EXPECT_EQ(entry.status().permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
        // Flips one bit in every file in the storage folder. The store must then report no value
        // rather than a garbled one.
        contents.back() ^= 1;
        Files::writeSecret(entry.path(), contents);
    }
    EXPECT_FALSE(SealedFileStore("home").get("code"));
}

TEST_F(FilesTest, ADamagedKeyLosesNoSecret)
{
    SealedFileStore("home").set("code", "open sesame");
    const auto key = Files::storage("protected/key");
    const std::string sound = Files::read(key);
    // The key is removed, emptied, cut short, or altered in one character; the spare copy is left
    // alone.
    const std::function<void()> damages[] = {[&] { Files::remove(key); }, [&] { Files::writeSecret(key, ""); },
                                             [&] { Files::writeSecret(key, sound.substr(0, 16)); },
                                             [&] { Files::writeSecret(key, std::string(sound).replace(3, 1, "?")); }};
    for (const auto& damage : damages) {
        damage();
        EXPECT_EQ(SealedFileStore("home").get("code"), "open sesame");
        // Writing with a damaged key must not switch to a new one: the next round reads the first
        // secret again, and it would be lost.
        SealedFileStore("home").set("other", "shibboleth");
        EXPECT_EQ(SealedFileStore("home").get("other"), "shibboleth");
        // Puts the key back, so that each kind of damage starts from a sound one.
        Files::writeSecret(key, sound);
    }
    // Either copy alone is enough.
    Files::remove(Files::storage("protected/key.spare"));
    EXPECT_EQ(SealedFileStore("home").get("code"), "open sesame");
    Files::remove(key);
    EXPECT_EQ(SealedFileStore("home").get("code"), "open sesame");
}

} // namespace
} // namespace fc::test
