/*
 * Keeps the one installed Audio, made on first use. Installing another destroys the one before, so
 * a reference from installed() must not outlive that.
 */
#include "platform/runtime/Audio.h"

#include "platform/runtime/SilentAudio.h"

namespace fc::inline runtime {
namespace {

std::unique_ptr<Audio>& installedAudio()
{
    static std::unique_ptr<Audio> audio = std::make_unique<SilentAudio>();
    return audio;
}

} // namespace

Audio& Audio::installed()
{
    return *installedAudio();
}

void Audio::install(std::unique_ptr<Audio> audio)
{
    installedAudio() = audio ? std::move(audio) : std::make_unique<SilentAudio>();
}

} // namespace fc::inline runtime
