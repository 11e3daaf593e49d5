/*
 * Builds mono sounds as rows of samples, changes them in place and encodes them as MP3. A clip
 * starts as silence, noise or a tone. The methods that change it return the clip itself, so calls
 * chain and their order matters: an envelope put on before a mix leaves the mixed sound unshaped.
 * Mixing wraps past the end to the start, and both filters run through one looped pass. Noise and
 * echoes draw on one shared random sequence.
 */
#include "sounds/Clip.h"

#include <algorithm>
#include <cmath>
#include <lame/lame.h>
#include <memory>
#include <numbers>
#include <random>
#include <stdexcept>
#include <utility>

namespace synth {

constexpr double turn = 2 * std::numbers::pi;

// The engine keeps its default seed and is shared by all callers, so a number depends on how many
// were drawn before it: one extra call changes the noise that follows.
double random(double from, double to)
{
    static std::minstd_rand engine;
    return std::lerp(from, to, double(engine()) / engine.max());
}

Clip::Clip(double seconds) : samples_(std::lround(seconds * sampleRate)) {}

Clip Clip::noise(double seconds)
{
    Clip clip(seconds);
    std::ranges::generate(clip.samples_, [] { return random(-1, 1); });
    return clip;
}

Clip Clip::tone(double seconds, const Curve& hertz, const std::vector<double>& harmonics)
{
    Clip clip(seconds);
    double phase = 0;
    for (std::size_t i = 0; i < clip.samples_.size(); ++i) {
        phase += turn * hertz(double(i) / sampleRate) / sampleRate;
        // Each multiple's sine follows from the two before it.
        const double twiceCosine = 2 * std::cos(phase);
        double previous = 0, sine = std::sin(phase);
        for (const double strength : harmonics) {
            clip.samples_[i] += strength * sine;
            previous = std::exchange(sine, twiceCosine * sine - previous);
        }
    }
    return clip;
}

// The position wraps by the clip's own length: in a clip of 1.2 seconds, what falls at 1.3 lands
// at 0.1. The start must not be negative, nor the clip empty.
Clip& Clip::mix(const Clip& other, double start, double gain)
{
    std::size_t position = std::lround(start * sampleRate);
    for (const float sample : other.samples_)
        samples_[position++ % samples_.size()] += sample * gain;
    return *this;
}

Clip& Clip::shape(const Curve& gain)
{
    for (std::size_t i = 0; i < samples_.size(); ++i)
        samples_[i] *= gain(double(i) / sampleRate);
    return *this;
}

Clip& Clip::envelope(double attack, double decay)
{
    // The last 15% also fades in a straight line to zero: with 0.2 seconds the fade starts at
    // 0.17, and at 0.185 it halves what the decay has left.
    const double end = seconds(), release = end * 0.15;
    return shape([=](double t) {
        return (t < attack ? t / attack : std::exp((attack - t) / decay)) * std::min(1.0, (end - t) / release);
    });
}

Clip& Clip::filter(const std::function<double(double)>& step)
{
    // The filter first hears the end, and so enters the start as it will when the clip loops.
    const std::size_t warmUp = std::min<std::size_t>(samples_.size(), sampleRate / 10);
    // The standard algorithms copy `step`, so its memory must live outside it, in variables
    // captured by reference; otherwise this pass would leave nothing for the next.
    std::for_each(samples_.end() - warmUp, samples_.end(), step);
    std::ranges::transform(samples_, samples_.begin(), step);
    return *this;
}

Clip& Clip::bandPass(double hertz, double q)
{
    const double angle = turn * hertz / sampleRate, alpha = std::sin(angle) / (2 * q), feedback = 2 * std::cos(angle);
    double in1 = 0, in2 = 0, out1 = 0, out2 = 0;
    return filter([&](double in) {
        const double out = (alpha * (in - in2) + feedback * out1 - (1 - alpha) * out2) / (1 + alpha);
        in2 = std::exchange(in1, in);
        out2 = std::exchange(out1, out);
        return out;
    });
}

Clip& Clip::lowPass(double hertz)
{
    const double rate = 1 - std::exp(-turn * hertz / sampleRate);
    double out = 0;
    return filter([&](double in) { return out += rate * (in - out); });
}

Clip& Clip::reverberate(double gain)
{
    constexpr int reflections = 24;
    constexpr double longest = 0.4;
    // A copy made before the loop, so that the echoes don't echo one another.
    const Clip dull = Clip(*this).lowPass(3000);
    for (int i = 0; i < reflections; ++i) {
        const double delay = random(0.02, longest);
        mix(dull, delay, gain * std::exp(-3 * delay / longest) * (i % 2 ? 1 : -1));
    }
    return *this;
}

Clip& Clip::normalise(double peak)
{
    const auto [lowest, highest] = std::ranges::minmax(samples_);
    return shape([gain = peak / std::max(-lowest, highest)](double) { return gain; });
}

std::string Clip::toMp3() const
{
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_in_samplerate(encoder.get(), sampleRate);
    lame_set_out_samplerate(encoder.get(), sampleRate);
    lame_set_brate(encoder.get(), 128);
    if (lame_init_params(encoder.get()) < 0)
        throw std::runtime_error("cannot start the MP3 encoder");

    std::vector<unsigned char> bytes(samples_.size() * 5 / 4 + 16384); // The encoder's stated worst case.
    const int room = int(bytes.size());
    const int body = lame_encode_buffer_ieee_float(encoder.get(), samples_.data(), samples_.data(),
                                                   int(samples_.size()), bytes.data(), room);
    // A negative body is an error code, passed on so that one test covers both calls.
    const int tail = body < 0 ? body : lame_encode_flush(encoder.get(), bytes.data() + body, room - body);
    if (tail < 0)
        throw std::runtime_error("cannot encode MP3");
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size()); // Fills the first frame, left blank for this.
    return {bytes.begin(), bytes.begin() + body + tail};
}

} // namespace synth
