#include "platform/desktop/SdlAudio.h"
#include "platform/runtime/DecodeError.h"
#include "platform/runtime/SilentAudio.h"
#include "support/runtime/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <ranges>
#include <span>
#include <unistd.h>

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

/// What the process writes to its standard error while `run` runs.
template <class Run>
std::string standardErrorOf(Run run)
{
    const auto file = std::filesystem::temp_directory_path() / ("fc-stderr-" + std::to_string(getpid()) + ".txt");
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int captured = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(captured, STDERR_FILENO);
    close(captured);
    run();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::ifstream in(file);
    std::string written{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(file);
    return written;
}

// A machine without a sound card, as the sound library sees it: a configuration that defines no device at all.
TEST(AudioOutput, WithoutASoundCardTheGameIsSilentAndSoIsItsStandardError)
{
    const auto config = std::filesystem::temp_directory_path() / ("fc-no-card-" + std::to_string(getpid()) + ".conf");
    std::ofstream(config).close();
    setenv("ALSA_CONFIG_PATH", config.c_str(), true);
    setenv("SDL_AUDIODRIVER", "alsa", true);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", true);
    std::unique_ptr<SdlAudio> audio;
    std::string whyNot;
    const std::string written = standardErrorOf([&] { audio = SdlAudio::open(&whyNot); });
    unsetenv("ALSA_CONFIG_PATH");
    std::filesystem::remove(config);

    EXPECT_FALSE(audio);
    EXPECT_EQ(written, "");
    // The library's own last word stays, for the game's log.
    EXPECT_TRUE(whyNot.starts_with("ALSA: ") && whyNot.ends_with("(Unknown PCM default)")) << whyNot;
}

constexpr int sampleRate = 44100;
constexpr double fullScale = 32767;

/// A full-scale sine in both speakers, as a WAV file.
std::string toneWav(double frequency, int milliseconds)
{
    const auto put = [](std::string& out, std::uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte)
            out += static_cast<char>(value >> (8 * byte) & 0xFF);
    };
    const std::uint32_t frames = sampleRate / 1000 * milliseconds;
    std::string wav = "RIFF";
    put(wav, 36 + frames * 4, 4);
    wav += "WAVEfmt ";
    for (const auto& [value, bytes] :
         {std::pair{16u, 4}, {1u, 2}, {2u, 2}, {44100u, 4}, {44100u * 4, 4}, {4u, 2}, {16u, 2}})
        put(wav, value, bytes);
    wav += "data";
    put(wav, frames * 4, 4);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const auto sample = static_cast<std::int16_t>(
            std::lround(fullScale * std::sin(2 * std::numbers::pi * frequency * frame / sampleRate)));
        put(wav, static_cast<std::uint16_t>(sample), 2);
        put(wav, static_cast<std::uint16_t>(sample), 2);
    }
    return wav;
}

/// What SDL's file driver wrote in place of a sound card, one speaker's samples.
std::vector<std::int16_t> leftSpeaker(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t frame[2];
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame))
        samples.push_back(frame[0]);
    return samples;
}

/// What the speakers get while `play` runs on a sound card in place of which SDL's file driver writes exactly what a
/// card would, as fast as it is mixed. `play` returns once its sounds have ended; a tenth of a second more holds the
/// end of what was played, and some silence. `msPerBuffer` sets how fast the file driver mixes a buffer of 23 ms.
std::vector<std::int16_t> recordSpeakers(const std::function<void(SdlAudio&, test::TestLoop&)>& play,
                                         int msPerBuffer = 1)
{
    const auto file = std::filesystem::temp_directory_path() / ("fc-audio-" + std::to_string(getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), true);
    // By default a millisecond for each buffer of 23: many times faster than real time, and the file stays small.
    setenv("SDL_DISKAUDIODELAY", std::to_string(msPerBuffer).c_str(), true);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", true);
    {
        test::TestLoop loop;
        const auto audio = SdlAudio::open();
        if (!audio)
            return {};
        play(*audio, loop);
        const auto written = std::filesystem::file_size(file);
        loop.waitUntil(
            [&] { return std::filesystem::file_size(file) >= written + sampleRate / 10 * sizeof(std::int16_t[2]); });
    }
    std::vector<std::int16_t> samples = leftSpeaker(file);
    std::filesystem::remove(file);
    return samples;
}

template <class Samples>
int peakOf(const Samples& samples)
{
    int peak = 0;
    for (const std::int16_t sample : samples)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

constexpr double perMillisecond = sampleRate / 1000.0;

TEST(AudioOutput, SoundsReachTheSpeakersMixedAtTheirVolumesAndUnclipped)
{
    const std::vector<std::int16_t> samples = recordSpeakers([](SdlAudio& audio, test::TestLoop& loop) {
        // As at a goal: a whistle at half volume over a quieter crowd that loops.
        const auto whistle = audio.decode(toneWav(2800, 300));
        const auto crowd = audio.decode(toneWav(550, 200));
        int ended = 0;
        audio.play(whistle, {.volume = 0.5})->signalComplete.add(&loop, [&] { ++ended; });
        audio.play(crowd, {.loops = 2, .volume = 0.3})->signalComplete.add(&loop, [&] { ++ended; });
        ASSERT_TRUE(loop.waitUntil([&] { return ended == 2; }));
    });

    const auto sounds = [](std::int16_t sample) { return sample != 0; };
    const auto first = std::ranges::find_if(samples, sounds);
    ASSERT_NE(first, samples.end()) << "nothing was heard";
    const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), sounds).base();
    // The second sound may start one buffer of the mixer, 23 ms, after the first.
    EXPECT_NEAR(static_cast<double>(last - first) / perMillisecond, 400, 30) << "the loop played twice, then nothing";
    EXPECT_GT(samples.end() - last, 50 * perMillisecond);
    EXPECT_NEAR(peakOf(std::span(first, last)), 0.8 * fullScale, 0.02 * fullScale) << "summed at their volumes";
    EXPECT_NEAR(peakOf(std::span(last - 60 * perMillisecond, last)), 0.3 * fullScale, 0.02 * fullScale)
        << "the crowd alone";
}

TEST(AudioOutput, SoundsThatOverlapAreTurnedDownTogetherAndNeverClip)
{
    // A period of 128 samples fits a buffer of the mixer whole, so the three are in step wherever each starts.
    const double frequency = sampleRate / 128.0;
    // The gain comes back once the loop hears that the others ended, so the mixer runs near real time here: a busy
    // machine then delays that by less than the last tone lasts alone.
    const std::vector<std::int16_t> samples = recordSpeakers(
        [&](SdlAudio& audio, test::TestLoop& loop) {
            const auto tone = audio.decode(toneWav(frequency, 200));
            int ended = 0;
            std::vector<std::shared_ptr<SoundChannel>> others;
            for (int i = 0; i < 2; ++i)
                others.push_back(audio.play(tone, {.loops = 2, .volume = 0.6}));
            audio.play(tone, {.loops = 8, .volume = 0.6})->signalComplete.add(&loop, [&] { ++ended; });
            EXPECT_NEAR(audio.gain(), SdlAudio::ceiling / 1.8, 0.01);
            ASSERT_TRUE(loop.waitUntil([&] { return ended == 1; }));
            EXPECT_EQ(audio.gain(), 1) << "back once the others have ended";
        },
        10);
    ASSERT_FALSE(samples.empty());
    const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), [](auto s) { return s != 0; }).base();
    EXPECT_LE(peakOf(samples), SdlAudio::ceiling * fullScale + 0.01 * fullScale) << "three at 0.6 would be 1.8";
    EXPECT_GT(peakOf(samples), 0.85 * fullScale);
    EXPECT_NEAR(peakOf(std::span(last - 100 * perMillisecond, last)), 0.6 * fullScale, 0.02 * fullScale)
        << "the last alone, at its own volume";
}

} // namespace
} // namespace fc::desktop
