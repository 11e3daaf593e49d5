/*
 * Decodes bundled sounds through SDL_mixer and measures the samples. One test checks the length,
 * edges and seam of the loops; the other compares the peak of the click with those of the sounds
 * it plays over.
 */
#include "platform/runtime/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <span>

namespace {

constexpr int sampleRate = 44100;

/// The samples of a baked sound, as the game's mixer decodes them.
std::vector<double> decode(const std::string& name)
{
    // The dummy driver has to be chosen before the device opens, so that the test runs on a
    // machine without sound.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0);
    std::vector<double> samples;
    // A sound that fails to load leaves the samples empty, which the checks on length and on the
    // click's lowest peak turn into a failure.
    if (Mix_Chunk* chunk = Mix_LoadWAV(fc::Files::bundle("assets/sounds/" + name + ".mp3").c_str())) {
        const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        // The length is in bytes and a mono 16-bit sample takes two, so a second is 88200 bytes.
        // The samples are copied before the chunk is freed.
        samples.assign(first, first + chunk->alen / 2);
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_Quit();
    return samples;
}

double loudness(std::span<const double> samples)
{
    double energy = 0;
    for (const double sample : samples)
        energy += sample * sample;
    // The root of the mean square; the span must not be empty, or this divides zero by zero.
    return std::sqrt(energy / samples.size());
}

TEST(Sounds, LoopsHaveNeitherGapNorClickOnceDecoded)
{
    for (const auto& [name, seconds] : {std::pair{"match_crowd_1", 12u}, {"neighborhood_1", 18u}}) {
        SCOPED_TRACE(name);
        const std::vector<double> samples = decode(name);
        // A loop of 12 seconds must have exactly 529200 samples, so silence added by the encoding
        // would show. The assertion also stops the test before it reads the ends of an empty
        // vector.
        ASSERT_EQ(samples.size(), seconds * sampleRate);

        const std::span all(samples);
        // A hundredth of a second, 441 samples.
        constexpr int edge = sampleRate / 100;
        EXPECT_GT(loudness(all.first(edge)), loudness(all) / 4);
        EXPECT_GT(loudness(all.last(edge)), loudness(all) / 4);
        // In a loop the first sample follows the last, and a large jump between them would be
        // heard as a click.
        EXPECT_LT(std::abs(samples.front() - samples.back()), loudness(all) / 2);
    }
}

double peakOf(std::span<const double> samples)
{
    double peak = 0;
    for (const double sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak / 32767;
}

TEST(Sounds, TheClickOfATapSitsBelowTheMusicAndTheCrowd)
{
    // At the volumes at which the game plays them; the click at its group's.
    const double click = peakOf(decode("click_1"));
    EXPECT_GT(click, 0.05);
    // A crowd with a peak of 0.9 at volume 0.3 would need a click below 0.7 * 0.3 * 0.9 = 0.189.
    for (const auto& [name, volume] : {std::pair{"neighborhood_1", 0.4}, {"match_crowd_1", 0.3}})
        EXPECT_LT(click, 0.7 * volume * peakOf(decode(name))) << name;
}

} // namespace
