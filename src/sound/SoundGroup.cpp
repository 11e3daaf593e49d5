/*
 * Starts sounds from the library on audio channels and tracks them in playing_, so that they can
 * be found and stopped by name. At most one entry bears a given name, that of the channel started
 * last. Entries leave the list when their channel completes or is stopped.
 */
#include "sound/SoundGroup.h"

#include "foundation/log/Log.h"
#include "platform/runtime/Audio.h"
#include "sound/SoundLibrary.h"

#include <algorithm>

namespace fc::sound {
namespace {

Log& logger = Log::named("sound.SoundGroup");

constexpr int loopCount = 99999;

} // namespace

void SoundGroup::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (!enabled)
        stopAll();
}

bool SoundGroup::isPlaying(const std::string& name) const
{
    return std::ranges::find(playing_, name, &Playing::name) != playing_.end();
}

double SoundGroup::heardAt(const std::string& name) const
{
    const auto playing = std::ranges::find(playing_, name, &Playing::name);
    return playing == playing_.end() ? 0 : playing->channel->volume();
}

SoundGroup::Channel SoundGroup::play(const std::string& name, double startTime, int loops, double soundVolume)
{
    const auto sound = library_.getSound(name);
    if (!sound) {
        logger.warn("play: missing", name);
        return nullptr;
    }

    Channel channel;
    try {
        // A disabled group still takes a channel, at volume 0. An exception is logged and leaves
        // the channel null, which the check below turns into a null result.
        channel = Audio::installed().play(sound, {startTime, loops, enabled_ ? volume * soundVolume : 0});
    } catch (const std::exception& error) {
        logger.error("play", error.what());
    }
    if (!channel) {
        logger.warn("play: channel is null", name);
        return nullptr;
    }

    // The name passes to the new channel. The former one plays on, and stopAll() still reaches it.
    if (const auto former = std::ranges::find(playing_, name, &Playing::name); former != playing_.end())
        former->name.clear();
    playing_.push_back({name, channel});
    // The entry is found by channel, because its name may have passed to a later one by then. The
    // raw pointer serves only for comparison; capturing the shared one would make the channel's
    // own signal keep it alive.
    channel->signalComplete.addOnce(this, [this, ended = channel.get()] {
        std::erase_if(playing_, [ended](const Playing& playing) { return playing.channel.get() == ended; });
    });
    return channel;
}

SoundGroup::Channel SoundGroup::loop(const std::string& name, double startTime, double soundVolume)
{
    return play(name, startTime, loopCount, soundVolume);
}

void SoundGroup::loadAndPlay(const std::string& name, double startTime, int loops, double soundVolume)
{
    // The arguments are captured by value, since the caller's name may be gone once loading ends.
    // play() then applies the volume and switch of that moment.
    library_.loadSound(name).then(this, [=, this] { play(name, startTime, loops, soundVolume); });
}

void SoundGroup::loadAndLoop(const std::string& name, double startTime, double soundVolume)
{
    loadAndPlay(name, startTime, loopCount, soundVolume);
}

void SoundGroup::stop(const std::string& name)
{
    if (const auto playing = std::ranges::find(playing_, name, &Playing::name); playing != playing_.end()) {
        playing->channel->stop();
        playing_.erase(playing);
    }
}

void SoundGroup::stopAll()
{
    // The list is emptied before the first stop, so a completion handler that runs meanwhile
    // cannot change the list being walked.
    for (const Playing& playing : std::exchange(playing_, {}))
        playing.channel->stop();
}

} // namespace fc::sound
