/*
 * Counts the traces of the attribution service over several starts on the same device storage, to
 * tell events sent once per device from repeated ones.
 */
#include "multiplatform/analytics/AnalyticsAPI.h"
#include "multiplatform/ServicesFixture.h"

namespace fc::test {

namespace {

using AnalyticsTest = ServicesFixture;

TEST_F(AnalyticsTest, EachMilestoneReachesTheAttributionServiceOncePerDevice)
{
    for (int boot = 0; boot < 3; ++boot) {
        AnalyticsAPI& analytics = *external->analytics();
        analytics.launch(0.7);
        analytics.login("s1", "", "");
        // A login without a player id registers nobody; later boots still see the one trace of the
        // first.
        EXPECT_EQ(logged("event regis1"), boot == 0 ? 0 : 1);
        analytics.login("s1", "42", "my-device");
        analytics.revenue("gift", 100, {}, false);
        EXPECT_EQ(logged("event napu01"), boot == 0 ? 0 : 1);
        analytics.revenue("payment", 499);
        restart();
    }
    for (const char* token : {"insta1", "regis1", "nau001", "napu01"})
        EXPECT_EQ(logged(std::string("event ") + token), 1) << token;
    EXPECT_EQ(logged("event reven1 4.99 EUR"), 3);
    // Four milestones once each, plus one "reven1" for each of the three boots: 4 + 3 = 7.
    EXPECT_EQ(logged("attribution: event"), 7);
    EXPECT_EQ(logged("my-device"), 0);
}

TEST_F(AnalyticsTest, AFailingServiceIsOnlyLogged)
{
    standIns().attribution.outcome = Outcome::fail;
    // The facade must be rebuilt to initialize against the failing service.
    reboot();
    external->analytics()->login("s1", "42", "my-device");
    EXPECT_EQ(logged("initialize failed") + logged("trackEvent failed"), 2);
    EXPECT_EQ(logged("my-device"), 0);
}

} // namespace

} // namespace fc::test
