#pragma once

#include "platform/runtime/Audio.h"

#include <array>

namespace fc::desktop {

/// The sound card, through SDL_mixer. There is one at a time, and the current loop must outlive it.
///
/// The mixer adds the channels and clips the sum at full scale. So that sounds that overlap never clip, every channel
/// plays at its volume times one gain, which is lowered while the peaks of the channels that play, at their volumes,
/// would add up above `ceiling`, and comes back as they end.
class SdlAudio final : public Audio, private Lifetime {
public:
    /// Null when the machine has no sound card; then `whyNot`, if given, says why in the sound library's words.
    /// What the library would print to standard error is kept from it.
    static std::unique_ptr<SdlAudio> open(std::string* whyNot = nullptr);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    std::shared_ptr<const Sound> decode(std::string_view file) override;
    /// The sound must come from decode().
    std::shared_ptr<SoundChannel> play(std::shared_ptr<const Sound> sound, const PlayOptions& options = {}) override;
    void setMasterVolume(double volume) override;

    /// What the channels together may reach, as a share of full scale: decoding and resampling overshoot a little.
    static constexpr double ceiling = 0.9;
    /// What every channel's volume is multiplied by now.
    double gain() const { return gain_; }

private:
    class Channel;

    SdlAudio();
    void completeFinished();
    /// Sets the gain again from the channels that play, and gives it to each of them.
    void balance();

    std::array<std::shared_ptr<Channel>, channelCount> channels_;
    double gain_ = 1;
};

} // namespace fc::desktop
