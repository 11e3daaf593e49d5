#pragma once

#include "platform/runtime/Audio.h"

namespace fc::inline runtime {

/// The audio of a machine without a sound card. Nothing is heard, but channels are taken and end on time.
class SilentAudio : public Audio {
public:
    /// Reads only the length.
    std::shared_ptr<const Sound> decode(std::string_view file) override;
    std::shared_ptr<SoundChannel> play(std::shared_ptr<const Sound> sound, const PlayOptions& options = {}) override;

private:
    std::vector<std::weak_ptr<SoundChannel>> channels_;
};

} // namespace fc::inline runtime
