#include "multiplatform/ads/AdsAPI.h"
#include "foundation/utils/TimeUtils.h"
#include "multiplatform/ServicesFixture.h"
#include "multiplatform/ads/services/AdsService.h"

namespace fc::test {

namespace {

/// Always has an ad, and signs the list of those shown.
struct NamedProvider : AdsService {
    NamedProvider(std::string name, std::string& shown) : AdsService(std::move(name)), shown(shown) {}
    Promise<bool> getAd(const std::string&) override { return searchComplete(true); }
    // Completes at once with false, so no overlay has to be closed between two shows.
    Promise<bool> showAd(const std::string&) override
    {
        shown += name();
        showStart();
        return showComplete(false);
    }
    // Held by reference: the string belongs to the test and must be alive at each show.
    std::string& shown;
};

struct AdsTest : ServicesFixture {
    AdsAPI& ads() const { return *external->ads(); }

    // The age is in the unit of TimeUtils::DAY. Rules are matched against the fixed device
    // "playstore" and build 0.7.
    void init(const char* json = R"({"preload": true})", const char* country = "fr", double age = 0, bool payer = false)
    {
        ads().init(Json::parse(json), payer, country, age, "playstore", 0.7);
    }

    // The result of the load is dropped on purpose: when nothing could be loaded, the show reports
    // it, for example as "notReady".
    std::string loadAndShow()
    {
        outcome(ads().getAd("junior"));
        return outcome(ads().showAd("junior"));
    }
};

TEST_F(AdsTest, AnInterstitialLoadsShowsAndIsClosed)
{
    EXPECT_EQ(outcome(ads().getAd("junior")), "notFound");
    init();
    EXPECT_EQ(outcome(ads().showAd("junior")), "notReady");
    // The first load is not awaited before the second is asked for, and both promises must answer
    // true.
    const auto first = ads().getAd("junior");
    EXPECT_TRUE(result(ads().getAd("junior")));
    EXPECT_TRUE(result(first));

    const auto shown = ads().showAd("junior");
    choose("close");
    EXPECT_FALSE(result(shown));
    EXPECT_EQ(logged("show_hidden_junior"), 1);

    standIns().mediation.loadOutcome = Outcome::fail;
    EXPECT_FALSE(result(ads().getAd("junior")));
    EXPECT_EQ(logged("req_nofill_junior"), 1);
}

TEST_F(AdsTest, TheRuleIsChosenByDeviceBuildAndCountry)
{
    // For "fr", an empty device list matches no device and build 0.7 is below 0.8, so the rates 1
    // and 2 drop out. Rate 4 then wins over the general rules before and after it, because its
    // rule names the country. For "de" the later general rule beats the earlier one, and "Gone"
    // hands its rate to its fallback: 5 + 1 = 6.
    const char* rules = R"({"rules": [
        {"devices": [], "countries": ["fr"], "interstitial": [{"className": "Mediation", "rate": 1}]},
        {"buildMin": 0.8, "countries": ["fr"], "interstitial": [{"className": "Mediation", "rate": 2}]},
        {"interstitial": [{"className": "Mediation", "rate": 3}]},
        {"buildMin": 0, "countries": ["fr"], "interstitial": [{"className": "Mediation", "rate": 4}]},
        {"interstitial": [{"className": "Mediation", "rate": 5}, {"className": "Gone", "fallback": "Mediation", "rate": 1}]},
        {"devicesExcluded": ["playstore"], "interstitial": [{"className": "Mediation", "rate": 7}]}]})";
    init(rules, "fr");
    EXPECT_EQ(ads().getService("Mediation")->rate, 4);
    init(rules, "de", 0, true);
    EXPECT_EQ(ads().getService("Mediation")->rate, 6);
    EXPECT_EQ(outcome(ads().getAd()), "notFound") << "the provider is not for payers";
}

TEST_F(AdsTest, ProvidersRotateByTheirRates)
{
    std::string shown;
    ads().addService(std::make_shared<NamedProvider>("A", shown));
    ads().addService(std::make_shared<NamedProvider>("B", shown));
    init(R"({"interstitial": [{"className": "A", "rate": 0.7}, {"className": "B", "rate": 0.3}]})");
    for (int i = 0; i < 6; ++i) {
        loadAndShow();
        advance(1);
    }
    // Six shows at 0.7 to 0.3 give A four turns and B two, interleaved rather than in blocks.
    EXPECT_EQ(shown, "AABAAB");
}

TEST_F(AdsTest, TheIntervalFollowsTheAccountsAgeAndOnlyAShownAdStartsIt)
{
    // At age 0 neither entry is reached and no ad may show. At eight days the seven-day entry
    // applies: a failed show leaves the next one free, while a successful one blocks for 120000
    // ms, and that exact moment is still too early.
    const char* rule = R"({"frequency": [{"days": 3, "minTime": 600000}, {"days": 7, "minTime": 120000}]})";
    standIns().mediation.showOutcome = Outcome::fail;
    init(rule);
    EXPECT_EQ(loadAndShow(), "notReady");

    init(rule, "fr", 8 * TimeUtils::DAY);
    EXPECT_EQ(loadAndShow(), "resolved");
    standIns().mediation.showOutcome = Outcome::succeed;
    EXPECT_EQ(loadAndShow(), "resolved");
    EXPECT_EQ(logged("show_error_junior") + logged("show_clicked_junior"), 2);
    jump(120000);
    EXPECT_EQ(loadAndShow(), "notReady");
    jump(1);
    EXPECT_EQ(loadAndShow(), "resolved");
}

TEST_F(AdsTest, DyingInFrontDuringAnAdIsReportedAndPausesAds)
{
    init();
    loadAndShow();
    // An app that dies while inactive is not counted as crashed by the ad.
    window.setActive(false);
    restart();
    advance(3000);
    EXPECT_EQ(logged("show_crash"), 0);

    init();
    loadAndShow();
    restart();
    init();
    advance(3000);
    EXPECT_EQ(logged("show_crash_junior"), 1);
    EXPECT_EQ(loadAndShow(), "notReady");
    jump(300000);
    // "pending" is the good case here: the ad is on screen and waits to be closed, whereas a
    // paused facade answers "notReady".
    EXPECT_EQ(loadAndShow(), "pending");
}

} // namespace

} // namespace fc::test
