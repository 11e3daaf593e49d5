#include "platform/desktop/SdlAudio.h"

#include "platform/runtime/DecodeError.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Numbers.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <alsa/asoundlib.h>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <span>
#include <utility>

namespace fc::desktop {
namespace {

constexpr int sampleRate = 44100;
constexpr int speakers = 2;
constexpr int bufferFrames = 1024;
constexpr Uint32 bytesPerFrame = speakers * sizeof(Sint16);
constexpr double framesPerMillisecond = sampleRate / 1000.0;

// The mixer's callback takes no context, and runs on the audio thread.
std::function<void()> onChannelFinished;

// The sound library that SDL opens on Linux prints every failure to standard error, eight lines of them at each start
// on a machine without a sound card. Its handler keeps the last one instead, so that a failed open can give it as the
// reason; SDL still reports each failure in its own words. The handler may be called on SDL's threads, and at exit,
// hence the plain buffer.
std::mutex alsaMessageMutex;
char alsaMessage[256];

void keepAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* format,
                     ...)
{
    const std::lock_guard lock(alsaMessageMutex);
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(alsaMessage, sizeof alsaMessage, format, arguments);
    va_end(arguments);
}

std::string takeAlsaMessage()
{
    const std::lock_guard lock(alsaMessageMutex);
    std::string message = alsaMessage;
    alsaMessage[0] = '\0';
    return message;
}

int toMixerVolume(double volume)
{
    return toInt32(std::round(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

/// The largest sample, as a share of full scale.
double peakOf(const Mix_Chunk& chunk)
{
    const std::span samples(reinterpret_cast<const Sint16*>(chunk.abuf), chunk.alen / sizeof(Sint16));
    int peak = 0;
    for (const Sint16 sample : samples)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak / 32767.0;
}

class MixerSound final : public Sound {
public:
    explicit MixerSound(Mix_Chunk* chunk)
        : Sound(static_cast<double>(chunk->alen) / bytesPerFrame / framesPerMillisecond),
          peak(peakOf(*chunk)),
          chunk_(chunk, Mix_FreeChunk)
    {}

    const double peak;

    /// A view of the samples from a time on. It is never empty, which the mixer would refuse.
    Mix_Chunk from(double milliseconds) const
    {
        const Uint32 lastFrame = chunk_->alen / bytesPerFrame - 1;
        const Uint32 skipped =
            toUint32(std::clamp<double>(milliseconds * framesPerMillisecond, 0, lastFrame)) * bytesPerFrame;
        return {
            .allocated = 0, .abuf = chunk_->abuf + skipped, .alen = chunk_->alen - skipped, .volume = MIX_MAX_VOLUME};
    }

private:
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk_;
};

} // namespace

class SdlAudio::Channel final : public SoundChannel {
public:
    Channel(SdlAudio& audio, int index, std::shared_ptr<const Sound> sound, const PlayOptions& options)
        : audio_(audio),
          index_(index),
          sound_(std::move(sound)),
          peak_(dynamic_cast<const MixerSound&>(*sound_).peak),
          samples_(dynamic_cast<const MixerSound&>(*sound_).from(options.startTime)),
          volume_(options.volume)
    {
        // Silent until the gain is set with this channel counted, so that not even its first buffer clips.
        Mix_Volume(index_, 0);
        playing_ = Mix_PlayChannel(index_, &samples_, std::max(options.loops, 1) - 1) >= 0;
    }

    /// The loudest that it can be heard at now, before the gain.
    double loudest() const { return playing_ ? peak_ * std::clamp(volume_, 0.0, 1.0) : 0; }
    void applyGain(double gain) const
    {
        if (playing_)
            Mix_Volume(index_, toMixerVolume(volume_ * gain));
    }

    /// Whether the mixer has run out of samples, which the loop may not have heard of yet.
    bool ranOut() const { return playing_ && !Mix_Playing(index_); }

    bool playing() const override { return playing_; }
    double volume() const override { return volume_; }

    void stop() override
    {
        if (std::exchange(playing_, false)) {
            Mix_HaltChannel(index_);
            audio_.balance();
        }
        sound_.reset();
    }

    void setVolume(double volume) override
    {
        volume_ = volume;
        audio_.balance();
    }

private:
    SdlAudio& audio_;
    int index_;
    std::shared_ptr<const Sound> sound_;
    double peak_;
    Mix_Chunk samples_;
    double volume_;
    bool playing_ = true;
};

std::unique_ptr<SdlAudio> SdlAudio::open(std::string* whyNot)
{
    snd_lib_error_set_handler(keepAlsaMessage);
    takeAlsaMessage();
    const auto explain = [whyNot] {
        if (!whyNot)
            return;
        *whyNot = SDL_GetError();
        if (const std::string detail = takeAlsaMessage(); !detail.empty())
            *whyNot += " (" + detail + ")";
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        explain();
        return nullptr;
    }
    // SDL converts to whatever the card wants, so the samples here always have one format.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, speakers, bufferFrames, nullptr, 0) != 0) {
        explain();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::SdlAudio()
{
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(channelCount);
    Mix_MasterVolume(MIX_MAX_VOLUME);
    onChannelFinished = [this, &loop = Loop::current(), owner = Owner(this)] {
        loop.post(owner, [this] { completeFinished(); });
    };
    Mix_ChannelFinished([](int) { onChannelFinished(); });
}

SdlAudio::~SdlAudio()
{
    Mix_ChannelFinished(nullptr);
    onChannelFinished = nullptr;
    for (const auto& channel : channels_)
        if (channel)
            channel->stop();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const Sound> SdlAudio::decode(std::string_view file)
{
    static std::mutex decoders;
    const std::lock_guard lock(decoders);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), true);
    if (!chunk || chunk->alen < bytesPerFrame) {
        Mix_FreeChunk(chunk);
        throw DecodeError(std::string("The sound is damaged: ") + Mix_GetError());
    }
    return std::make_shared<MixerSound>(chunk);
}

std::shared_ptr<SoundChannel> SdlAudio::play(std::shared_ptr<const Sound> sound, const PlayOptions& options)
{
    const auto free =
        std::ranges::find_if(channels_, [](const auto& channel) { return !channel || !channel->playing(); });
    if (free == channels_.end())
        return nullptr;
    *free = std::make_shared<Channel>(*this, static_cast<int>(free - channels_.begin()), std::move(sound), options);
    balance();
    return (*free)->playing() ? *free : nullptr;
}

void SdlAudio::balance()
{
    double loudest = 0;
    for (const auto& channel : channels_)
        if (channel)
            loudest += channel->loudest();
    gain_ = loudest > ceiling ? ceiling / loudest : 1;
    for (const auto& channel : channels_)
        if (channel)
            channel->applyGain(gain_);
}

void SdlAudio::setMasterVolume(double volume)
{
    Audio::setMasterVolume(volume);
    Mix_MasterVolume(toMixerVolume(volume));
}

void SdlAudio::completeFinished()
{
    for (auto& slot : channels_) {
        if (!slot || !slot->ranOut())
            continue;
        const auto channel = std::move(slot);
        channel->stop();
        channel->signalComplete.dispatch();
    }
}

} // namespace fc::desktop
