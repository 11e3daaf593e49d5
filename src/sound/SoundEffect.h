#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace fc::sound {

/// A sound together with the way to play it.
struct SoundEffect {
    std::string name;
    double volume = 1;
    /// It is not started while a sound of its name plays.
    bool once = false;
    /// Milliseconds into the sound.
    double startAt = 0;
    int loops = 0;
};

/// Variations of one effect.
struct SoundEffectList {
    std::vector<SoundEffect> list;

    SoundEffectList& add(SoundEffect effect);
    SoundEffectList& addByName(std::string name, double volume = 1, bool once = false, double startAt = 0,
                               int loops = 0);
    /// One of them at random.
    std::optional<SoundEffect> pick() const;
};

/// A text is the name of a sound.
using Playable = std::variant<std::string, SoundEffect, SoundEffectList>;

} // namespace fc::sound
