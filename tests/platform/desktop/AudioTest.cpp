#include "platform/desktop/SdlAudio.h"
#include "platform/runtime/DecodeError.h"
#include "platform/runtime/SilentAudio.h"
#include "support/runtime/TestLoop.h"

#include <gtest/gtest.h>

namespace fc::desktop {
namespace {

constexpr double frameLength = 1152 / 44.1;

/// Silence at 44.1 kHz and 128 kbit/s.
std::string silentMp3(int frames)
{
    std::string frame = "\xFF\xFB\x90\xC0";
    frame.resize(417);
    std::string file;
    while (frames-- > 0)
        file += frame;
    return file;
}

/// The parameter says whether the machine has a sound card.
struct AudioTest : testing::TestWithParam<bool>, test::TestLoop {
    std::unique_ptr<Audio> audio;

    AudioTest()
    {
        setenv("SDL_AUDIODRIVER", "dummy", true);
        setenv("SDL_NO_SIGNAL_HANDLERS", "1", true);
        audio = GetParam() ? std::unique_ptr<Audio>(SdlAudio::open()) : std::make_unique<SilentAudio>();
    }
};

TEST_P(AudioTest, AChannelEndsOnTheLoopUnlessItWasStopped)
{
    const auto sound = audio->decode(silentMp3(4));
    EXPECT_NEAR(sound->length(), 4 * frameLength, frameLength);
    EXPECT_THROW(audio->decode("no sound at all"), DecodeError);

    std::string ended;
    const auto stopped = audio->play(sound);
    stopped->signalComplete.add(this, [&] { ended += "stopped"; });
    stopped->stop();
    audio->play(sound, {.startTime = 50, .loops = 2, .volume = 0.5})->signalComplete.add(this, [&] {
        ended += "played";
    });

    advance(4 * frameLength * 2);
    ASSERT_TRUE(waitUntil([&] { return !ended.empty(); }));
    EXPECT_EQ(ended, "played");
}

TEST_P(AudioTest, ThereIsNoChannelUntilOneIsFreed)
{
    const auto sound = audio->decode(silentMp3(40));
    std::shared_ptr<SoundChannel> last;
    for (int channel = 0; channel < Audio::channelCount; ++channel)
        ASSERT_TRUE(last = audio->play(sound, {.loops = 99999}));
    EXPECT_FALSE(audio->play(sound));
    last->stop();
    EXPECT_TRUE(audio->play(sound));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutACard, AudioTest, testing::Bool());

} // namespace
} // namespace fc::desktop
