#pragma once

#include "platform/runtime/Signal.h"

#include <string_view>

namespace fc::inline runtime {

/// A decoded sound. A channel keeps its sound alive while it plays.
class Sound {
public:
    explicit Sound(double length) : length_(length) {}
    virtual ~Sound() = default;

    /// In milliseconds.
    double length() const { return length_; }

private:
    double length_;
};

/// One playing of a sound. It plays on when its handle is dropped.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    virtual bool playing() const = 0;
    /// Does not dispatch signalComplete.
    virtual void stop() = 0;
    /// From 0 to 1.
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;

    /// The sound has played to its end. Dispatched on the loop's thread.
    Signal<> signalComplete;
};

struct PlayOptions {
    /// Milliseconds into the sound at which every pass begins.
    double startTime = 0;
    /// How many times the sound is heard; 0 means once, like 1.
    int loops = 0;
    double volume = 1;
};

/// The sound card.
class Audio {
public:
    static constexpr int channelCount = 32;

    virtual ~Audio() = default;

    /// Decodes an mp3 file. Safe to call from any thread. Throws DecodeError.
    virtual std::shared_ptr<const Sound> decode(std::string_view file) = 0;
    /// Null when every channel is taken.
    virtual std::shared_ptr<SoundChannel> play(std::shared_ptr<const Sound> sound, const PlayOptions& options = {}) = 0;

    double masterVolume() const { return masterVolume_; }
    virtual void setMasterVolume(double volume) { masterVolume_ = volume; }

    /// A SilentAudio until another is installed. Installing null brings a fresh one back.
    static Audio& installed();
    static void install(std::unique_ptr<Audio> audio);

private:
    double masterVolume_ = 1;
};

} // namespace fc::inline runtime
