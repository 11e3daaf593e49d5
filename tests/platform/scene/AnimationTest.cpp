/*
 * Drives delayed calls, frame animations and skeletons through one juggler that only the tests
 * advance, so each result depends on the seconds handed in. Skeletons are read from JSON against a
 * tiny atlas and then observed from outside, through their bounds, hit tests and completion
 * signals. Malformed skeletons have to be refused while they are read.
 */
#include "platform/runtime/Json.h"
#include "platform/scene/FrameAnimation.h"
#include "platform/scene/skeleton/Skeleton.h"
#include "platform/scene/texture/TextureAtlas.h"
#include "support/scene/TestStage.h"

#include <gtest/gtest.h>

namespace fc::scene {
namespace {

struct AnimationTest : testing::Test, test::TestStage {
    Juggler clockOfMatch;

    static std::shared_ptr<const SkeletonData> readSkeleton(std::string_view json)
    {
        // The atlas is local and gone after the return, so the data has to hold what it needs of
        // it. The prefix turns the attachment "body" into the region "heli/body".
        TextureAtlas atlas(Texture::fromColor(64, 64));
        atlas.addRegion("heli/body", {0, 0, 20, 10});
        return SkeletonData::read(Json::parse(json), atlas, "heli/");
    }

    std::shared_ptr<Skeleton> addSkeleton()
    {
        // The arm sits at (150, 100) in the resting pose, 50 to the right of the root. The slot
        // "touch" starts without an attachment and gets its triangle 1.5 s into "drop".
        auto skeleton = root().add<Skeleton>(readSkeleton(R"({
            "bones": [{"name": "root", "x": 100, "y": 100}, {"name": "arm", "parent": "root", "x": 50}],
            "slots": [{"name": "body", "bone": "arm", "attachment": "body"}, {"name": "touch", "bone": "arm"}],
            "attachments": {"body": {}, "box": {"type": "boundingbox", "vertices": [0, 0, 10, 0, 0, 5]}},
            "animations": {
                "turn": {"duration": 4, "bones": {"root": {"rotate": [{"time": 0}, {"time": 4, "angle": 360}]}}},
                "drop": {"duration": 2,
                         "bones": {"root": {"translate": [{"time": 0, "ease": "in"}, {"time": 2, "y": 40}]}},
                         "slots": {"touch": {"attachment": [{"time": 0}, {"time": 1.5, "name": "box"}]}}}}})"));
        clockOfMatch.add(skeleton);
        return skeleton;
    }
};

TEST_F(AnimationTest, JugglerCallsRepeatEndAndWaitForTheNextAdvanceWhenAddedInOne)
{
    std::string calls;
    Lifetime shortLived;
    clockOfMatch.repeatCall(
        this, 1, [&] { calls += 'r'; }, 3);
    clockOfMatch.repeatCall(&shortLived, 1, [&] { calls += 's'; });
    clockOfMatch.delayCall(this, 1, [&] { calls += 'x'; }).cancel();
    clockOfMatch.delayCall(this, 0.5, [&] { clockOfMatch.delayCall(this, 0, [&] { calls += 'n'; }); });

    for (const double seconds : {1.0, 10.0, 1.0, 1.0}) {
        clockOfMatch.advanceTime(seconds);
        shortLived.dropCallbacks();
        calls += '|';
    }
    // A step of 10 s calls a repeating call once, without catching up. The call added during the
    // first step waits for the second even with no delay, and the third 'r' uses up the count.
    EXPECT_EQ(calls, "rs|rn|r||");
}

TEST_F(AnimationTest, AFrameAnimationLoopsOrHoldsItsLastFrame)
{
    const std::vector textures{Texture::fromColor(1, 1), Texture::fromColor(2, 2), Texture::fromColor(3, 3)};
    const auto animation = std::make_shared<FrameAnimation>(textures, 10);
    int completions = 0;
    animation->signalComplete.add(this, [&] { ++completions; });
    clockOfMatch.add(animation);
    clockOfMatch.add(animation);

    clockOfMatch.advanceTime(0.45);
    // 4.5 frames have passed, so the index is 4 % 3 = 1. Were the animation advanced twice for
    // being added twice, 9 frames would lead back to the first texture.
    EXPECT_EQ(animation->texture(), textures[1]);
    animation->loop = false;
    clockOfMatch.advanceTime(1);
    clockOfMatch.advanceTime(1);
    EXPECT_EQ(animation->texture(), textures[2]);
    // One completion for the loop that ended at 0.3 s and one for reaching the held last frame;
    // holding it adds none.
    EXPECT_EQ(completions, 2);
}

TEST_F(AnimationTest, SkeletonTracksCombineAndAOneShotFreesItsTrack)
{
    const auto skeleton = addSkeleton();
    std::vector<int> completed;
    skeleton->signalComplete.add(this, [&](int track) { completed.push_back(track); });
    EXPECT_EQ(skeleton->bounds(), (Rect{140, 95, 20, 10}));

    skeleton->setAnimation(0, "turn", true);
    skeleton->setAnimation(5, "drop", false);
    clockOfMatch.advanceTime(1);
    // "turn" is at 90 degrees, which puts the arm 50 below the root. "drop" has eased a quarter of
    // its 40 down, so y = 100 + 10 + 50.
    EXPECT_NEAR(distance(skeleton->bounds().center(), {100, 160}), 0, 1e-9);
    EXPECT_FALSE(skeleton->isTrackFree(5));
    EXPECT_EQ(stage.hitTest({99, 161}), &stage) << "pictures are not hit";

    clockOfMatch.advanceTime(3);
    EXPECT_TRUE(skeleton->isTrackFree(5));
    EXPECT_FALSE(skeleton->isTrackFree(0));
    // The finished "drop" leaves its pose and its triangle in place: after a full turn the arm is
    // at (150, 140).
    EXPECT_EQ(stage.hitTest({151, 141}), skeleton.get());
    // Inside the triangle's bounding rectangle but beyond its slanted edge.
    EXPECT_EQ(stage.hitTest({159, 144}), &stage);
    clockOfMatch.advanceTime(1);
    // Both ended within the same step and are reported by track, though "drop" was over first. The
    // last second adds nothing.
    EXPECT_EQ(completed, (std::vector{0, 5}));
}

TEST_F(AnimationTest, ASkeletonThatNamesWhatItLacksIsRefused)
{
    // In turn: no bones, a bone that is its own parent, an attachment without a region, a slot on
    // an unknown bone, and an unknown kind of bone timeline.
    for (const char* json : {
             "{}",
             R"({"bones": [{"name": "a", "parent": "a"}]})",
             R"({"bones": [{"name": "a"}], "attachments": {"rotor": {}}})",
             R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})",
             R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"alpha": [{}]}}}}})",
         })
        EXPECT_THROW(readSkeleton(json), DecodeError) << json;
    EXPECT_THROW(addSkeleton()->setAnimation(0, "fly", false), std::invalid_argument);
}

} // namespace
} // namespace fc::scene
