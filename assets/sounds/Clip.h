#pragma once

#include <functional>
#include <string>
#include <vector>

namespace synth {

inline constexpr int sampleRate = 44100;

/// A quantity that changes over time, given in seconds.
using Curve = std::function<double(double)>;

/// A mono sound. Time is circular: what is mixed or filtered past the end comes round to the start, so a clip made
/// of steady sounds loops without a seam.
class Clip {
public:
    explicit Clip(double seconds);
    static Clip noise(double seconds);
    /// `harmonics` are the strengths of the fundamental and its multiples.
    static Clip tone(double seconds, const Curve& hertz, const std::vector<double>& harmonics = {1});

    Clip& mix(const Clip& other, double start = 0, double gain = 1);
    Clip& shape(const Curve& gain);
    /// A straight rise, then a fall that is exponential and ends in silence.
    Clip& envelope(double attack, double decay);
    Clip& bandPass(double hertz, double q);
    Clip& lowPass(double hertz);
    /// Adds the reflections of a large place.
    Clip& reverberate(double gain);
    Clip& normalise(double peak = 1);

    double seconds() const { return double(samples_.size()) / sampleRate; }

    /// The file says how much padding the encoder added, so that decoders give back exactly these samples.
    std::string toMp3() const;

private:
    Clip& filter(const std::function<double(double)>& step);

    std::vector<float> samples_;
};

/// The same numbers at every bake.
double random(double from, double to);

} // namespace synth
