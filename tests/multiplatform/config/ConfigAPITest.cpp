/*
 * Checks which copy of a configuration file wins: the bundled one, the host's newer one or the one
 * kept in storage. ConfigTest bundles two files at version 5, publish sets the versions that the
 * host announces, and load reports the origin of both files from the field "from" in each.
 */
#include "multiplatform/ServicesFixture.h"
#include "multiplatform/config/ConfigAPILocal.h"
#include "platform/runtime/Amf.h"

namespace fc::test {

namespace {

struct ConfigTest : ServicesFixture {
    ConfigTest()
    {
        Files::write(Files::bundle("config/versions_light.json"), R"({"config": {"data.amf": 5, "config.json": 5}})");
        Files::write(Files::bundle("config/config.json"), R"({"from": "bundle"})");
        Files::write(Files::bundle("config/data.amf"), Amf::encode(Record{{"from", "bundle"}}));
    }

    void publish(const std::string& versions)
    {
        host.serve("/config/versions_light.json", R"({"config": )" + versions + "}");
    }

    /// Where the two files came from.
    std::string load()
    {
        const Value files = result(external->config()->load());
        return files["config"]["from"].toText() + " " + files["data"]["from"].toText();
    }
};

TEST_F(ConfigTest, ANewerFileIsFetchedOnceAndKeptUntilTheBuildChanges)
{
    // Only a version above the bundled one is worth a request: 6 beats 5 and is fetched as
    // config_6.json, while data.amf stays at 5 and is never asked for.
    publish(R"({"data.amf": 5, "config.json": 6})");
    host.serve("/config/config_6.json", R"({"from": "host"})");
    EXPECT_EQ(load(), "host bundle");
    restart();
    EXPECT_EQ(load(), "host bundle");
    EXPECT_EQ(host.requests("/config/config_6.json").size(), 1);
    EXPECT_TRUE(host.requests("/config/data_5.amf").empty());

    host.stop();
    restart();
    EXPECT_EQ(load(), "host bundle");
    // Another build drops the kept copy, and with the host down only the bundle is left.
    restart(0.8);
    EXPECT_EQ(load(), "bundle bundle");
}

TEST_F(ConfigTest, AFailedDownloadOrADamagedCopyFallsBackAndIsTriedAgain)
{
    publish(R"({"data.amf": 6, "config.json": 5})");
    // Version 6 of the data is not served yet and the stored config does not parse, so both fall
    // back. The failure is not remembered: the next load fetches the data.
    Files::write(Files::storage("config/config.json"), "{damaged");
    EXPECT_EQ(load(), "bundle bundle");

    host.serve("/config/data_6.amf", Amf::encode(Record{{"from", "host"}}));
    EXPECT_EQ(load(), "bundle host");
    EXPECT_EQ(load(), "bundle host");

    publish(R"({"missing.json": 1})");
    EXPECT_NE(outcome(external->config()->load()), "resolved");
}

TEST_F(ConfigTest, PathsThatLeaveTheFolderAreSkipped)
{
    publish(R"({"config.json": 5, "../evil.json": 9, "/evil.json": 9, "sub": {"..": {"evil.json": 9}}})");
    host.serve("/evil_9.json", "{}");
    // The published list names no data.amf, so that file is absent from the result and reads as
    // null.
    EXPECT_EQ(load(), "bundle null");
    EXPECT_EQ(external->config()->getVersions(), (Record{{"config.json", 5}}));
    EXPECT_FALSE(Files::exists(Files::storage("evil.json")));
}

TEST_F(ConfigTest, TheLocalVariantReadsPlainNames)
{
    // The version 3 does not enter the file name: config.json is read as it stands.
    ConfigAPILocal present("config/", Record{{"config.json", 3}});
    EXPECT_EQ(result(present.load())["config"]["from"], "bundle");
    ConfigAPILocal missing("config/", Record{{"missing.json", 0}});
    EXPECT_EQ(outcome(missing.load()), "load.configFailed");
}

} // namespace

} // namespace fc::test
