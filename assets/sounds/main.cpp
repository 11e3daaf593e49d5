// Synthesises the game's sounds.

#include "baker/Job.h"
#include "sounds/Clip.h"

#include <cmath>
#include <numbers>
#include <tuple>

using namespace synth;

namespace {

constexpr double pi = std::numbers::pi;

double wave(double hertz, double t)
{
    return std::sin(2 * pi * hertz * t);
}

/// A steady pitch, in semitones above middle C.
Curve note(int semitones)
{
    // Each 12 semitones double the pitch: 12 gives 523.26 hertz, 19 about 784. The curve ignores
    // its time.
    return [hertz = 261.63 * std::exp2(semitones / 12.0)](double) { return hertz; };
}

/// Starts at `from` and has nearly reached `to` after three times `seconds`.
Curve glide(double from, double to, double seconds)
{
    return [=](double t) { return to + (from - to) * std::exp(-t / seconds); };
}

/// Rises from silence and falls back to it.
Curve swell(double seconds)
{
    // The square of the sine repeats every `seconds`, so the curve can run on past its end as a
    // row of equal waves, as the town's surf does.
    return [=](double t) { return std::pow(std::sin(pi * t / seconds), 2); };
}

Clip bell(int semitones, double seconds)
{
    return Clip::tone(seconds, note(semitones), {1, 0.3, 0.05, 0.12}).envelope(0.003, seconds / 4);
}

Clip click()
{
    // The envelope comes after the mix, so it shapes the burst of noise too. By 0.036 seconds the
    // pitch has dropped to about 549 hertz.
    return Clip::tone(0.09, glide(1100, 520, 0.012))
        .mix(Clip::noise(0.01).bandPass(3200, 1), 0, 0.4)
        .envelope(0.001, 0.016);
}

Clip money()
{
    Clip clip(0.8);
    // The coins start 0.045 seconds apart and the last ends at 0.345; the long bell ends at 0.78,
    // so nothing wraps within the clip's 0.8.
    for (int coin = 0; coin < 6; ++coin)
        clip.mix(bell(int(random(40, 47)), 0.12), coin * 0.045, 0.25);
    return clip.mix(bell(23, 0.2)).mix(bell(28, 0.7), 0.08);
}

Clip whoosh()
{
    constexpr int bands = 6;
    Clip clip(0.6);
    // Each band starts later, higher and quieter than the one before: the centres climb from 350
    // to about 3131 hertz and the gains fall from 1 to 1/6. The last band ends at 0.59 seconds.
    for (int band = 0; band < bands; ++band)
        clip.mix(Clip::noise(0.34).bandPass(350 * std::pow(1.55, band), 2).shape(swell(0.34)), band * 0.05,
                 1.0 / (1 + band));
    return clip;
}

Clip notification()
{
    return Clip(0.7).mix(bell(19, 0.3)).mix(bell(26, 0.6), 0.09);
}

Clip achievement()
{
    auto trumpet = [](int semitones, double seconds) {
        return Clip::tone(seconds, note(semitones), {1, 0.7, 0.5, 0.3, 0.18, 0.1, 0.05}).envelope(0.02, seconds * 0.6);
    };
    Clip clip(2.1);
    for (double start = 0; const int semitones : {7, 12, 16}) {
        clip.mix(trumpet(semitones, 0.16), start);
        start += 0.13;
    }
    // The chord sounds all at once at 0.42; only the bells, two octaves above it, enter one by one
    // as `start` moves. The chord ends at 1.52, and the clip leaves room after it for echoes up to
    // 0.4 late.
    for (double start = 0.42; const int semitones : {0, 12, 16, 19}) {
        clip.mix(trumpet(semitones, 1.1), 0.42, 0.5).mix(bell(semitones + 24, 0.6), start, 0.3);
        start += 0.08;
    }
    return clip.reverberate(0.1);
}

/// The pea in the whistle makes both its pitch and its loudness flutter.
Clip whistle(double seconds)
{
    Clip clip =
        Clip::tone(seconds, [](double t) { return 2750 - 500 * std::exp(-t / 0.015) + 130 * wave(38, t); }, {1, 0.1});
    clip.mix(Clip::noise(seconds).bandPass(2900, 4), 0, 0.7);
    // The same 38 hertz drives pitch and loudness, so the two rise together. The decay of 3
    // seconds is far longer than the whistles, which therefore hold until the release.
    return clip.shape([](double t) { return 1 + 0.35 * wave(38, t); }).envelope(0.015, 3);
}

Clip matchStart()
{
    // The length covers the whistle and the longest echo, 0.65 + 0.4 seconds; a shorter clip would
    // wrap the tail onto its start.
    return Clip(1.1).mix(whistle(0.65)).reverberate(0.08);
}

Clip matchEnd()
{
    return Clip(2.1).mix(whistle(0.24)).mix(whistle(0.24), 0.36).mix(whistle(0.9), 0.72).reverberate(0.08);
}

Clip kick()
{
    Clip slap = Clip::noise(0.05).bandPass(1100, 0.8).envelope(0.001, 0.008);
    return Clip::tone(0.18, glide(260, 75, 0.018), {1, 0.3}).mix(slap, 0, 2).envelope(0.001, 0.04);
}

/// The two resonances of the mouth, in hertz.
struct Vowel {
    double first, second;
};
constexpr Vowel ah{760, 1250}, oh{430, 820}, eh{560, 1800};

/// Many people calling the same vowel for about `length` seconds each, starting within `spread` seconds. Their pitch
/// ends at `bend` times its start.
Clip voices(double seconds, int people, double spread, double length, Vowel vowel, double bend)
{
    std::vector<double> buzz;
    for (int harmonic = 1; harmonic <= 12; ++harmonic)
        buzz.push_back(1.0 / harmonic);

    Clip throats(seconds);
    for (int person = 0; person < people; ++person) {
        const double pitch = random(130, 330), waver = random(3, 7), lasts = length * random(0.6, 1);
        const Curve hertz = [=](double t) {
            return pitch * std::lerp(1, bend, t / lasts) * (1 + 0.025 * wave(waver, t));
        };
        Clip call = Clip::tone(lasts, hertz, buzz).mix(Clip::noise(lasts), 0, 1.2);
        // A call that runs past the end wraps to the start. The crowd counts on this, spreading
        // its calls over the whole loop; the cheer and the groan keep spread plus length within
        // the clip.
        throats.mix(call.envelope(lasts * 0.15, lasts * 0.6), random(0, spread), random(0.3, 1));
    }
    // Taken from a copy before `throats` is narrowed to the first resonance, which would leave
    // little of the second.
    const Clip upper = Clip(throats).bandPass(vowel.second, 4);
    return throats.bandPass(vowel.first, 3).mix(upper, 0, 0.7).lowPass(4000).normalise();
}

Clip applause(double seconds, int claps)
{
    Clip clip(seconds);
    for (int i = 0; i < claps; ++i) {
        Clip clap = Clip::noise(0.04).bandPass(random(900, 2400), 1.5).envelope(0.001, 0.007);
        clip.mix(clap, random(0, seconds), random(0.3, 1));
    }
    return clip.normalise();
}

Clip goalCheer()
{
    Clip clip(3.8);
    clip.mix(voices(3.3, 90, 0.35, 2.9, ah, 1.2)).mix(voices(3.3, 40, 1, 2.2, eh, 1.1), 0, 0.5);
    clip.mix(applause(3, 900).shape(swell(3)), 0.3, 0.5);
    clip.mix(Clip::tone(0.9, note(5), {1, 0.8, 0.6, 0.5, 0.3}).envelope(0.05, 1), 0.6, 0.05); // A horn in the stands.
    return clip.reverberate(0.2);
}

Clip groan()
{
    return Clip(2.3).mix(voices(1.9, 90, 0.2, 1.7, oh, 0.62)).reverberate(0.2);
}

Clip crowd()
{
    constexpr double seconds = 12, beat = 0.5;
    Clip clip = Clip::noise(seconds).bandPass(520, 0.8).lowPass(1500).normalise(0.6);
    for (const Vowel vowel : {ah, oh, eh})
        clip.mix(voices(seconds, 130, seconds, 1.2, vowel, 0.92), 0, 0.55);
    // Two whole cycles fit the 12 seconds, so the loudness ends where it began and the loop has no
    // step.
    clip.shape([](double t) { return 1 + 0.15 * wave(2 / seconds, t); });
    clip.mix(applause(seconds, 500), 0, 0.15);

    const Clip drum = Clip::tone(0.3, glide(150, 70, 0.03)).envelope(0.004, 0.07);
    // The bars are in seconds and the hits in beats: the last hit of the first bar falls at 1 + 7
    // * 0.5 = 4.5. With bars 6 seconds apart, the rhythm stays even across the loop.
    for (const double bar : {1, 7})
        for (const double hit : {0.0, 1.0, 2.0, 2.5, 3.0, 4.0, 4.5, 5.0, 5.5, 6.5, 7.0})
            clip.mix(drum, bar + hit * beat, 0.3);
    return clip.reverberate(0.2);
}

Clip birdSong()
{
    Clip clip(1.2);
    const double pitch = random(2600, 4200), bend = random(0.7, 1.4), pace = random(0.09, 0.16);
    for (int chirp = 0, chirps = int(random(3, 8)); chirp < chirps; ++chirp)
        clip.mix(Clip::tone(0.07, glide(pitch, pitch * bend, 0.03)).shape(swell(0.07)), chirp * pace, random(0.6, 1));
    return clip;
}

/// Waves on the beach, far traffic, birds and gulls.
Clip town()
{
    constexpr double seconds = 18;
    Clip clip = Clip::noise(seconds).bandPass(160, 0.7).lowPass(400).normalise(0.2);
    Clip surf = Clip::noise(seconds).bandPass(700, 0.4).lowPass(2200).normalise();
    // Three swells of 6 seconds fill the loop exactly, and the 0.3 keeps the surf from falling
    // silent between them.
    clip.mix(surf.shape([](double t) { return 0.3 + swell(seconds / 3)(t); }), 0, 0.3);
    for (double start = 0.4; start < seconds - 1; start += random(1, 2.6))
        clip.mix(birdSong(), start, random(0.06, 0.2));
    const Clip gull = Clip::tone(0.34, glide(1500, 950, 0.2), {1, 0.8, 0.4, 0.15}).envelope(0.05, 0.15);
    for (const double start : {4.2, 4.65, 5.05, 13.0, 13.45})
        clip.mix(gull, start, 0.05);
    return clip.reverberate(0.1);
}

void bake(const baker::Job& job)
{
    constexpr double peak = 0.85; // Decoding overshoots a little.
    // The click comes with every tap, over the town's music and the crowd, which the game plays at 0.4 and 0.3 of
    // their peaks: it sits below both.
    constexpr double clickPeak = 0.16;
    const std::tuple<std::string, Clip (*)(), double> sounds[] = {
        {"click", click, clickPeak},        {"money", money, peak},
        {"whoosh", whoosh, peak},           {"notification", notification, peak},
        {"achievement", achievement, peak}, {"neighborhood", town, peak},
        {"match_start", matchStart, peak},  {"match_end", matchEnd, peak},
        {"match_kick", kick, peak},         {"match_success", goalCheer, peak},
        {"match_fail", groan, peak},        {"match_crowd", crowd, peak}};
    // This last normalise sets the peak, so the gains inside a synthesiser only balance its parts.
    // The rows share one random sequence: moving a row changes the noise in the sounds after it.
    for (const auto& [name, synthesise, level] : sounds)
        baker::writeFile(job.bundle / "assets/sounds" / (name + "_1.mp3"), synthesise().normalise(level).toMp3());
}

} // namespace

int main(int argc, char** argv)
{
    return baker::run(argc, argv, bake);
}
