/*
 * Checks how a named store is saved, loaded and recovered on disk, alone or with a mirror copy
 * beside it. Plain saves wait for the loop to advance or for the store to be destroyed, so the
 * tests decide when a write happens. They seed or read the files directly and reopen a store under
 * the same name to see what was kept.
 */
#include "foundation/log/Log.h"
#include "foundation/utils/LocalDataDisk.h"
#include "support/runtime/TestFolders.h"
#include "support/runtime/TestLoop.h"

#include <gtest/gtest.h>

namespace fc::test {
namespace {

struct LocalDataTest : testing::Test, TestFolders, TestLoop {
    const Files::Path storeFile = Files::storage("stores/club.json");
    const Files::Path mirrorFile = Files::storage("app.club.json");
};

TEST_F(LocalDataTest, SavesShareOneWriteWhichAnExitDoesNotLose)
{
    {
        LocalData store("club");
        store.data.set("goals", 1);
        const auto saved = store.save();
        EXPECT_EQ(store.save(), saved);
        // Both saves have returned the same promise and nothing is on disk yet, as the write is
        // only scheduled.
        EXPECT_FALSE(Files::exists(storeFile));
        advance(10);
        EXPECT_TRUE(saved.resolved());
        store.data.set("goals", 2);
        // This save is still pending when the block ends, so the 2 reaches the disk only because
        // destroying the store writes it.
        store.save();
    }
    EXPECT_EQ(LocalData("club").data["goals"], 2);
}

TEST_F(LocalDataTest, ADamagedStoreStartsEmptyAndIsKeptAside)
{
    Files::write(storeFile, R"({"goals":)");
    EXPECT_EQ(LocalData("club").data, Value(Record()));
    EXPECT_EQ(Files::read(storeFile.string() + ".corrupt"), R"({"goals":)");
    EXPECT_TRUE(Log::traces().ends_with("damaged store set aside: club\n"));
}

TEST_F(LocalDataTest, AFailedWriteRejectsUnlessTheMirrorHoldsTheSaveOrItIsInTheBackground)
{
    LocalData plain("club");
    LocalDataDisk mirrored("other", "app");
    LocalDataDisk unmirrored("third", "app");
    // A plain file named stores makes writes below it fail for all three, while a folder at
    // app.third.json blocks the mirror of the third alone.
    Files::write(Files::storage("stores"), "a file where the folder should be");
    Files::makeFolder(Files::storage("app.third.json/in the way"));
    const Promise<> saves[] = {plain.save(false), plain.save(),           mirrored.save(false),
                               mirrored.save(),   unmirrored.save(false), unmirrored.save()};
    advance(10);
    EXPECT_TRUE(saves[0].rejected() && saves[1].rejected() && saves[4].rejected());
    EXPECT_TRUE(saves[2].resolved() && saves[3].resolved() && saves[5].resolved());
}

TEST_F(LocalDataTest, TheMirrorWinsOnlyWhenItIsNewerOrAlone)
{
    // Each row holds the store's text, the mirror's text and the winner. Id 2 beats 1, but equal
    // ids leave the store in place, and so does a store that has data and no id.
    const std::string cases[][3] = {{"{}", R"({"from":"mirror"})", "mirror"},
                                    {R"({"from":"store","__id__":1})", R"({"from":"mirror","__id__":2})", "mirror"},
                                    {R"({"from":"store","__id__":2})", R"({"from":"mirror","__id__":2})", "store"},
                                    {R"({"from":"store"})", R"({"from":"mirror","__id__":2})", "store"},
                                    {R"({"from":"store","__id__":7})", "damaged", "store"}};
    for (const auto& [stored, mirrored, winner] : cases) {
        Files::write(storeFile, stored);
        Files::write(mirrorFile, mirrored);
        LocalDataDisk store("club", "app");
        store.load();
        // The id is bookkeeping and must not show up in the loaded data.
        EXPECT_EQ(store.data, Value(Record{{"from", winner}}));
        // The disk store is still alive here, so load itself has put a winning mirror into the
        // store file.
        EXPECT_EQ(LocalData("club").data["from"], winner);
    }

    LocalDataDisk store("club", "app");
    store.load();
    store.clear();
    store.save(false);
    // The last row left id 7, and clearing drops the data but not the count: 7 + 1 = 8.
    EXPECT_EQ(Files::read(mirrorFile), R"({"__id__":8})");
}

} // namespace
} // namespace fc::test
