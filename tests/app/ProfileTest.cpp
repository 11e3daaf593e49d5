#include "app/Profile.h"

#include "app/CommandLine.h"
#include "support/runtime/TestFolders.h"

#include <gtest/gtest.h>

namespace fc::app {
namespace {

struct ProfileTest : testing::Test, test::TestFolders {};

TEST_F(ProfileTest, EachServerHasItsOwnFolderInsideTheDataFolder)
{
    const CommandLine cases[] = {
        {}, {.local = true}, {.server = "https://a.example/"}, {.server = "https://a.example/../"}};
    std::set<Files::Path> folders;
    for (const CommandLine& options : cases) {
        const Profile profile(options);
        EXPECT_EQ(std::filesystem::canonical(profile.folder).parent_path(),
                  std::filesystem::canonical(Files::storageFolder()));
        EXPECT_TRUE(folders.insert(profile.folder).second);
    }
}

TEST_F(ProfileTest, AFolderThatIsInUseOrCannotBeMadeIsRefused)
{
    const Profile running({.dataDir = root() / "data"});
    EXPECT_THROW(Profile({.dataDir = root() / "data"}), std::runtime_error);

    Files::write(root() / "file", "");
    EXPECT_THROW(Profile({.dataDir = root() / "file" / "data"}), std::runtime_error);
}

} // namespace
} // namespace fc::app
