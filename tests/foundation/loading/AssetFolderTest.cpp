/*
 * Tests three layers of asset loading: a remote folder that downloads, a save folder that keeps
 * those downloads on disk, and a versioned folder that serves shipped files until a newer version
 * is listed. Each outer layer is built on the next one and turns to it for what it cannot serve
 * itself. The number of requests the host has seen tells whether a load came from disk or from the
 * network.
 */
#include "foundation/loading/LocalSaveFolder.h"
#include "foundation/loading/VersionedFolder.h"
#include "support/http/TestHttpServer.h"
#include "support/runtime/TestFolders.h"
#include "support/runtime/TestLoop.h"

#include <gtest/gtest.h>

namespace fc::test {
namespace {

struct AssetFolderTest : testing::Test, TestFolders, TestLoop {
    TestHttpServer host;
    // The single connection makes downloads queue, which the test of cancelled and late downloads
    // depends on. The remote folder must be declared before the cache that is built on it.
    std::shared_ptr<RemoteFolder> remote =
        std::make_shared<RemoteFolder>(AssetFolder::Options{.url = host.url(), .maxConnections = 1});
    std::shared_ptr<AssetFolder> cache =
        std::make_shared<LocalSaveFolder>(AssetFolder::Options{.url = "assets/"}, remote);

    /// The value as text, or the error type.
    std::string outcome(const Promise<Asset>& load)
    {
        settle();
        return load.resolved() ? load.value().value.toText() : "!" + load.reason().message;
    }
};

TEST_F(AssetFolderTest, TheExtensionPicksTheDecoder)
{
    host.serve("/a.JSON", "[1, 2]");
    host.serve("/bad.json", "{");
    host.serve("/code.bundle", "code");
    // The decoder is picked without regard to case or to the query after the name. A second load
    // of the same address, made before the first has settled, returns the same promise, so one
    // request serves both.
    const auto load = remote->load("a.JSON?v=2");
    EXPECT_EQ(remote->load("a.JSON?v=2"), load);
    EXPECT_EQ(outcome(load), "1,2");
    EXPECT_EQ(host.requests().size(), 1U);
    EXPECT_EQ(outcome(remote->load("bad.json")), "!invalidData");
    // Naming a type overrides the extension, so the same broken JSON comes back as plain text. An
    // extension with no decoder, as on the next line, is an error.
    EXPECT_EQ(outcome(remote->load("bad.json", "default")), "{");
    EXPECT_EQ(outcome(remote->load("code.bundle")), "!invalidData");
}

TEST_F(AssetFolderTest, AnErrorPageIsTriedTwiceAndNeverCached)
{
    EXPECT_EQ(outcome(cache->load("missing.txt")), "!ioError");
    EXPECT_EQ(host.requests().size(), 2U);
    EXPECT_FALSE(Files::exists(Files::storage("assets/missing.txt")));
}

TEST_F(AssetFolderTest, ACancelledOrLateDownloadGivesItsPlaceToTheNext)
{
    host.serve("/c.txt", "c");
    host.hold();
    waitsForAnswers = false;
    const auto cancelled = remote->load("a.txt");
    // The time-out holds for loads made while it is set, so only b.txt gets the 1000 ms; it is
    // back at 0 before c.txt is asked for.
    remote->timeout = 1000;
    const auto late = remote->load("b.txt");
    remote->timeout = 0;
    const auto last = remote->load("c.txt");
    remote->cancel("a.txt");
    advance(1000);
    host.release();
    waitsForAnswers = true;
    // With one connection c.txt waits behind the other two, and it arrives only because the
    // cancelled and the late download both give up their place.
    EXPECT_EQ(outcome(cancelled) + outcome(late) + outcome(last), "!cancelled!timeoutc");
    EXPECT_FALSE(remote->isLoading("b.txt"));
}

TEST_F(AssetFolderTest, TheCacheKeepsFilesInsideItselfAndReplacesDamagedOnes)
{
    host.serve("/a.json", "1");
    EXPECT_EQ(outcome(cache->load("a.json?b=1&c=2")), "1");
    EXPECT_EQ(outcome(cache->load("a.json?b=1&c=2")), "1");
    EXPECT_EQ(host.requests().size(), 1U);

    // This is the name the cache gave the file: the question mark, the first equals sign and the
    // ampersand became underscores, while the second equals sign stayed. The broken JSON written
    // over it forces a new download instead of an error.
    Files::write(Files::storage("assets/a.json_b_1_c=2"), "{");
    EXPECT_EQ(outcome(cache->load("a.json?b=1&c=2")), "1");
    EXPECT_EQ(host.requests().size(), 2U);

    // These paths are refused before any request is made, so the count below stays at 2.
    for (const char* escaping : {"../a.json", "/a.json", ".%./a.json"})
        EXPECT_EQ(outcome(cache->load(escaping)), "!invalidData");
    EXPECT_EQ(host.requests().size(), 2U);
}

TEST_F(AssetFolderTest, TheBundleServesUntilTheServerListsANewerVersion)
{
    // Captured by reference, so that the test can raise the server's version after the folder is
    // built.
    unsigned listed = 3;
    VersionedFolder bundle({.url = "assets/",
                            .localVersionUrl = "versions.json",
                            .getVersion = {this, [&](const std::string&) { return listed; }}},
                           cache);
    // Without the list of shipped versions this throws, so the files have to be written before the
    // second call.
    EXPECT_THROW(bundle.setVersions({}), FileError);
    Files::write(Files::bundle("versions.json"), R"({"assets":{"lang":{"en.txt":3}}})");
    Files::write(Files::bundle("assets/lang/en.txt"), "shipped");
    host.serve("/lang/en.txt", "newer");
    bundle.setVersions({});

    // The listed 3 equals the shipped 3, so the bundle answers. Once 4 is listed, the load goes
    // through the cache to the host.
    EXPECT_EQ(outcome(bundle.load("lang/en.txt")), "shipped");
    listed = 4;
    EXPECT_EQ(outcome(bundle.load("lang/en.txt")), "newer");
}

} // namespace
} // namespace fc::test
