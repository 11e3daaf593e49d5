#include "multiplatform/videos/VideosAPI.h"
#include "multiplatform/ServicesFixture.h"
#include "multiplatform/videos/services/VideosService.h"

namespace fc::test {

namespace {

struct SilentProvider : VideosService {
    SilentProvider() : VideosService("Silent") {}
    // Begins a search and never reports a result, so the search can go on only by a timeout.
    Promise<bool> getVideos(const std::string&, const std::string&) override { return searchStart(); }
};

struct VideosTest : ServicesFixture {
    VideosAPI& videos() const { return *external->videos(); }
    Promise<bool> search() const { return videos().getVideos("s1", "42", "bank"); }

    Promise<bool> play()
    {
        advance(1);
        EXPECT_TRUE(result(search()));
        return videos().showVideo("bank");
    }
};

TEST_F(VideosTest, AVideoPaysOnlyWhenWatchedLongEnough)
{
    // Watching ends at the close: the wait for a late reward after it is not counted.
    for (const auto& [seconds, pays] : {std::pair{10, false}, {13, false}, {14, true}, {16, true}}) {
        const auto watched = play();
        advance(seconds * 1000);
        screenshot("video-" + std::to_string(seconds));
        tap(get("close"));
        // In the 13 second case this brings the time to 14.5, past the 14 that pay, yet the result
        // must stay false.
        advance(1500);
        EXPECT_EQ(result(watched), pays) << seconds;
        EXPECT_EQ(find("placard"), nullptr);
    }
    EXPECT_EQ(logged("show_complete_bank"), 2);
    EXPECT_EQ(standIns().mediation.userId, "s1-42");
}

TEST_F(VideosTest, ARewardNoticeAfterTheCloseStillPays)
{
    standIns().mediation.showOutcome = Outcome::cancel;
    const auto watched = play();
    advance(1000);
    EXPECT_EQ(outcome(watched), "pending");
    standIns().mediation.signalRewardedVideo.dispatch(extensions::AdMediation::Notice::rewarded, {});
    EXPECT_TRUE(result(watched));

    // The wait that the first close began must not cancel the next video.
    standIns().mediation.showOutcome = Outcome::silent;
    const auto next = play();
    advance(2000);
    // The first close is about 3000 ms back, longer than the 1500 within which the first test sees
    // its wait end.
    EXPECT_EQ(outcome(next), "pending");
}

TEST_F(VideosTest, OnlyACreditedVideoStartsTheCooldownWhichOutlastsARestart)
{
    videos().cooldown = 600000;
    standIns().mediation.showOutcome = Outcome::fail;
    // That the next play() finds a video at once shows that a failed one starts no cooldown.
    EXPECT_FALSE(result(play()));
    standIns().mediation.showOutcome = Outcome::succeed;
    EXPECT_TRUE(result(play()));

    restart();
    // The length is a plain field of the API and has to be set again; the time of the credited
    // video is what was saved.
    videos().cooldown = 600000;
    jump(300000);
    EXPECT_FALSE(result(search()));
    jump(300001);
    EXPECT_TRUE(result(search()));
}

TEST_F(VideosTest, TheSearchPassesOverUnknownSilentAndCappedProviders)
{
    videos().addService(std::make_shared<SilentProvider>());
    videos().providers = {"Unknown", "Silent", "Mediation"};
    const auto found = search();
    // A second search while one is running gets the same promise instead of starting over.
    EXPECT_TRUE(search() == found);
    advance(4999);
    EXPECT_EQ(outcome(found), "pending");
    // Silent is given up after 5000 ms, and the search moves on to Mediation.
    advance(1);
    EXPECT_TRUE(result(found));

    videos().providers = {"Mediation"};
    standIns().mediation.cappedPlacements = {"bank"};
    EXPECT_FALSE(result(search()));
    EXPECT_FALSE(result(videos().showVideo("bank")));
}

} // namespace

} // namespace fc::test
