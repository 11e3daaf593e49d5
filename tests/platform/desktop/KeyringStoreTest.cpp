#include "platform/desktop/KeyringStore.h"

#include "support/runtime/TestFolders.h"

#include <gtest/gtest.h>

namespace fc::desktop {
namespace {

TEST(KeyringStoreTest, WithoutAKeyringEntriesGoToSealedFiles)
{
    // This also keeps the test out of the developer's own keyring.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", true);
    const test::TestFolders folders;

    KeyringStore("home").set("code", "1234");
    EXPECT_EQ(KeyringStore("home").get("code"), "1234");
    EXPECT_EQ(KeyringStore("away").get("code"), std::nullopt);
    KeyringStore("home").remove("code");
    EXPECT_EQ(KeyringStore("home").get("code"), std::nullopt);
}

} // namespace
} // namespace fc::desktop
