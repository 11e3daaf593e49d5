/*
 * Checks how the offer wall facade picks among registered providers by the configured order of
 * names. RecordingWall takes the place of a real wall and notes for whom it was opened. Credits
 * travel the other way, from a provider's signal up to the facade's own.
 */
#include "multiplatform/offerwall/OfferWallAPI.h"
#include "multiplatform/ServicesFixture.h"
#include "multiplatform/offerwall/services/OfferWallService.h"

namespace fc::test {

namespace {

struct RecordingWall : OfferWallService {
    using OfferWallService::OfferWallService;
    std::vector<std::string> openedFor;
    bool open(const std::string& userId) override
    {
        // The facade passes one joined id, so "s1" and "42" arrive as "s1-42".
        openedFor.push_back(userId);
        return true;
    }
};

struct OfferWallTest : ServicesFixture {
    OfferWallAPI& offerwall() const { return *external->offerwall(); }
};

TEST_F(OfferWallTest, WithoutProvidersNothingIsOfferedAndOpeningOnlyLogs)
{
    offerwall().providers = {"Unknown"};
    EXPECT_FALSE(offerwall().isAvailable());
    EXPECT_TRUE(offerwall().services().empty());
    // Opening with nobody to open must not throw; the trace is the sole effect checked.
    offerwall().open("s1", "42");
    EXPECT_EQ(logged("open: no provider"), 1);
}

TEST_F(OfferWallTest, TheConfiguredOrderChoosesAmongRegisteredProvidersAndTheirCreditsAreHeard)
{
    auto first = std::make_shared<RecordingWall>("First");
    auto second = std::make_shared<RecordingWall>("Second", "Free gems");
    offerwall().addService(first);
    offerwall().addService(second);
    EXPECT_EQ(second->title, "Free gems");
    // A provider without a title of its own shows its name.
    EXPECT_EQ(first->title, "First");

    // What the configuration names but nobody registered is passed over.
    offerwall().providers = {"Unknown", "Second", "First"};
    ASSERT_EQ(offerwall().services(), (std::vector<OfferWallService*>{second.get(), first.get()}));
    // Without a given provider the first available one in the configured order opens, here Second;
    // the next call names First explicitly.
    offerwall().open("s1", "42");
    offerwall().open("s1", "42", first.get());
    EXPECT_EQ(second->openedFor, std::vector<std::string>{"s1-42"});
    EXPECT_EQ(first->openedFor, std::vector<std::string>{"s1-42"});

    int credited = 0;
    // The facade is listened to, but the provider dispatches, so the signal has to be passed on.
    offerwall().signalUpdateRequired.add(this, [&credited] { ++credited; });
    first->signalUpdateRequired.dispatch();
    EXPECT_EQ(credited, 1);
}

} // namespace

} // namespace fc::test
