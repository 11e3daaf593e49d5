#pragma once

#include "platform/runtime/Signal.h"

#include <string>

namespace fc::inline runtime {
class SoundChannel;
}

namespace fc::sound {

class SoundLibrary;

/// Sounds that share a volume and a switch. They are played and stopped by name.
class SoundGroup : public Lifetime {
public:
    using Channel = std::shared_ptr<SoundChannel>;

    explicit SoundGroup(SoundLibrary& library) : library_(library) {}

    /// Multiplies the volume of every sound started from now on.
    double volume = 1;

    /// Switching off stops every sound. One that starts meanwhile plays in silence, and stays silent.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isPlaying(const std::string& name) const;
    /// The volume of the channel last started under the name: 0 when none plays, or when it plays in silence.
    double heardAt(const std::string& name) const;

    /// Null when the sound is not loaded or no channel is free. `startTime` is in milliseconds.
    Channel play(const std::string& name, double startTime = 0, int loops = 0, double soundVolume = 1);
    Channel loop(const std::string& name, double startTime = 0, double soundVolume = 1);
    /// A sound that fails to load is not played.
    void loadAndPlay(const std::string& name, double startTime = 0, int loops = 0, double soundVolume = 1);
    void loadAndLoop(const std::string& name, double startTime = 0, double soundVolume = 1);

    /// Stops the channel last started under the name.
    void stop(const std::string& name);
    void stopAll();

private:
    struct Playing {
        std::string name;
        Channel channel;
    };

    SoundLibrary& library_;
    /// In the order in which they were started.
    std::vector<Playing> playing_;
    bool enabled_ = true;
};

} // namespace fc::sound
