#pragma once

#include "foundation/promise/Promise.h"

namespace fc::inline runtime {
class Sound;
}

namespace fc::sound {

/// Where a group finds its sounds by name.
class SoundLibrary {
public:
    virtual ~SoundLibrary() = default;

    /// Null when the sound is not loaded.
    virtual std::shared_ptr<const Sound> getSound(const std::string& name) const = 0;
    virtual Promise<std::shared_ptr<const Sound>> loadSound(const std::string& name) = 0;
};

} // namespace fc::sound
