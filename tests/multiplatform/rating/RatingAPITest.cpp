#include "multiplatform/rating/RatingAPI.h"
#include "foundation/utils/TimeUtils.h"
#include "multiplatform/ServicesFixture.h"

namespace fc::test {

namespace {

struct RatingTest : ServicesFixture {
    RatingAPI& rating() const { return *external->rating(); }
    const RatingAPI::Texts texts{"Enjoying the game?", "Please rate it.", "Rate", "Later", "Never"};
};

TEST_F(RatingTest, LaterSilencesThePromptForThreeDaysAndTheThirdForGood)
{
    // Finding no network counts as "later".
    for (const Outcome answer : {Outcome::cancel, Outcome::fail, Outcome::cancel}) {
        ASSERT_TRUE(rating().canRate());
        standIns().rating.outcome = answer;
        EXPECT_EQ(result(rating().show(texts)), RatingAPI::Choice::later);
        restart();
        // Exactly three days is still too early; the jump of 1 below ends the silence, except
        // after the third answer.
        jump(3 * TimeUtils::DAY);
        EXPECT_FALSE(rating().canRate());
        jump(1);
    }
    EXPECT_FALSE(rating().canRate());
}

TEST_F(RatingTest, RatingOpensTheStorePageAndEndsThePrompts)
{
    const auto choice = rating().show(texts);
    advance(400);
    screenshot("rating");
    choose("Rate");
    EXPECT_EQ(result(choice), RatingAPI::Choice::rate);
    EXPECT_EQ(window.openedUrls.at(0), host.url() + "store");
    EXPECT_FALSE(rating().canRate());
}

TEST_F(RatingTest, ThePortablePromptRecordsNever)
{
    // The helper asks external on each call, so the calls below reach this new object.
    external->setRating(std::make_shared<RatingAPI>("app"));
    const auto choice = rating().show(texts);
    choose("Never");
    EXPECT_EQ(result(choice), RatingAPI::Choice::never);
    EXPECT_FALSE(rating().canRate());
}

} // namespace

} // namespace fc::test
