#pragma once

#include "platform/runtime/Audio.h"

#include <array>

namespace fc::desktop {

/// The sound card, through SDL_mixer. There is one at a time, and the current loop must outlive it.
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

private:
    class Channel;

    SdlAudio();
    void completeFinished();

    std::array<std::shared_ptr<Channel>, channelCount> channels_;
};

} // namespace fc::desktop
