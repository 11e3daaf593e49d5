/*
 * Checks that a profile gives each server a folder of its own, keeps that folder to itself while
 * it lives, and names the reason and the folder when it refuses one.
 */
#include "app/Profile.h"

#include "app/CommandLine.h"
#include "support/runtime/TestFolders.h"

#include <gtest/gtest.h>

namespace fc::app {
namespace {

struct ProfileTest : testing::Test, test::TestFolders {};

TEST_F(ProfileTest, EachServerHasItsOwnFolderInsideTheDataFolder)
{
    // The dots in the last address must neither lead out of the data folder nor make it share a
    // folder with the address before it.
    const CommandLine cases[] = {
        {}, {.local = true}, {.server = "https://a.example/"}, {.server = "https://a.example/../"}};
    std::set<Files::Path> folders;
    for (const CommandLine& options : cases) {
        const Profile profile(options);
        // canonical() throws for a path that does not exist, so the profile must already have made
        // its folder.
        EXPECT_EQ(std::filesystem::canonical(profile.folder).parent_path(),
                  std::filesystem::canonical(Files::storageFolder()));
        EXPECT_TRUE(folders.insert(profile.folder).second);
    }
}

TEST_F(ProfileTest, AFolderThatIsInUseOrCannotBeMadeIsRefused)
{
    // Has to live until the end of the test, as it is what keeps the folder in use.
    const Profile running({.dataDir = root() / "data"});
    // A plain file where a parent folder is needed, so nothing can be made beneath it.
    Files::write(root() / "file", "");
    const std::pair<Files::Path, UnusableProfile::Reason> cases[] = {
        {root() / "data", UnusableProfile::Reason::inUse},
        {root() / "file" / "data", UnusableProfile::Reason::unwritable}};
    for (const auto& [folder, reason] : cases) {
        try {
            const Profile refused({.dataDir = folder});
            ADD_FAILURE() << "Taken: " << folder;
        } catch (const UnusableProfile& error) {
            EXPECT_EQ(error.reason, reason) << error.what();
            EXPECT_EQ(error.folder, folder) << error.what();
        }
    }
}

} // namespace
} // namespace fc::app
