/*
 * Drives the legacy privacy check from a JSON config to the prompt, the button chosen on the stage
 * and the settings stored. Restarts between the steps show which answers and deletions were saved.
 * Button texts such as "Accept" come from the small Lang table in the fixture.
 */
#include "multiplatform/privacy/PrivacyAPI.h"
#include "foundation/localization/Lang.h"
#include "multiplatform/ServicesFixture.h"

namespace fc::test {

namespace {

struct PrivacyTest : ServicesFixture {
    PrivacyAPI& privacy() const { return *external->privacy(); }
    Promise<bool> check(const char* config)
    {
        return privacy().checkLegacy(stage, Json::parse(config), lang, {this, [this] { ++supportVisits; }}, "Club");
    }

    Lang lang{"en", Json::parse(R"({"lib.privacy.both.accept": "Accept", "lib.privacy.both.titleUpdate": "Updated",
        "lib.privacy.tou.button": "Terms", "lib.privacy.pp.button": "Policy", "lib.privacy.pp.accept": "Agree"})")};
    int supportVisits = 0;
};

TEST_F(PrivacyTest, OnlyANewerVersionPromptsAndAStartNeverLowersIt)
{
    EXPECT_FALSE(result(check("null")));
    EXPECT_FALSE(result(check(R"({"tou": {"version": 1}})")));

    const auto prompted = check(R"({"buttons": true, "both": {"version": 3}, "tou": {"version": 3}})");
    EXPECT_TRUE(shows("Updated"));
    // Opening the policy leaves the prompt standing, so Accept can still be chosen and settle the
    // promise.
    choose("Policy");
    EXPECT_EQ(window.openedUrls.at(0), host.url() + "privacy");
    choose("Accept");
    EXPECT_TRUE(result(prompted));

    restart();
    EXPECT_EQ(privacy().settings()["pp"], (Record{{"version", 3}, {"date", loop.wallTime()}}));
    // Version 3 of tou equals the stored one while 4 exceeds the stored 3 of pp, so agreeing to
    // the policy is enough.
    check(R"({"mode": "separate", "tou": {"version": 3}, "pp": {"version": 4}})");
    choose("Agree");
    EXPECT_EQ(privacy().settings()["pp"]["version"], 4);
}

TEST_F(PrivacyTest, ADeletionOutlastsAStartAndOfflineLeadsOnlyToSupport)
{
    privacy().deleteData();
    restart();
    standIns().mobileServices.setNetworkType(extensions::MobileServices::NetworkType::none);
    settle();
    const auto blocked = check("{}");
    EXPECT_FALSE(privacy().isAccepted(PrivacyAPI::Type::both));
    choose("Support");
    EXPECT_EQ(supportVisits, 1);
    // Support runs the callback but does not settle the check.
    EXPECT_EQ(outcome(blocked), "pending");
}

} // namespace

} // namespace fc::test
