/*
 * Plays the game's one-shot sounds and its two loops, each at the volume set for the family of its
 * name. Each loop has a flag that loop() sets and stop() clears, whether or not the group is
 * switched on. The handlers registered in the constructor read that flag when a group comes back
 * on, to decide whether its loop starts again.
 */
#include "game/controller/CSounds.h"

#include <map>

namespace fc::game {

namespace {

/// The variations of a sound, "money_1" and so on, share their volume.
double volumeOf(std::string_view name)
{
    static const std::map<std::string_view, double> volumes{
        {"money", 0.5},      {"achievement", 0.5},   {"neighborhood", 0.4}, {"match_start", 0.5}, {"match_end", 0.5},
        {"match_kick", 0.4}, {"match_success", 0.7}, {"match_fail", 0.5},   {"match_crowd", 0.3},
    };
    // "match_kick_1" is looked up as "match_kick", and a name without an underscore as it stands.
    // A family that is not in the table, such as "click", plays at 1.
    const auto volume = volumes.find(name.substr(0, name.rfind('_')));
    return volume == volumes.end() ? 1 : volume->second;
}

} // namespace

CSounds::CSounds(minigames::MiniGame& game) : MiniGameSound(game)
{
    signalBgChanged.add(this, [this](bool on) {
        if (on)
            resume(bg, neighborhood_, SOUND_NEIGHBORHOOD);
    });
    signalFxChanged.add(this, [this](bool on) {
        if (on)
            resume(fx, crowd_, SOUND_MATCH_CROWD);
    });
}

void CSounds::playMatchSound(SoundEvent event)
{
    const std::string name = "match_" + std::string(nameOf(event)) + "_1";
    if (!fx.isPlaying(name))
        play(name);
}

void CSounds::play(const std::string& name)
{
    fx.play(name, 0, 0, volumeOf(name));
}

void CSounds::loop(sound::SoundGroup& group, bool& wanted, const std::string& name)
{
    wanted = true;
    if (!group.isPlaying(name))
        group.loop(name, 0, volumeOf(name));
}

void CSounds::stop(sound::SoundGroup& group, bool& wanted, const std::string& name)
{
    wanted = false;
    group.stop(name);
}

void CSounds::resume(sound::SoundGroup& group, bool wanted, const std::string& name)
{
    if (!wanted)
        return;
    group.stop(name);
    group.loop(name, 0, volumeOf(name));
}

} // namespace fc::game
