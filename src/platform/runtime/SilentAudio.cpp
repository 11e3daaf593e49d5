/*
 * Turns sound into timing: decoding an mp3 adds up the milliseconds that its frame headers imply,
 * and playing one starts a loop timer of that length instead of any output. A channel counts as
 * playing while its timer is pending, and the list of weak references limits how many run at once.
 */
#include "platform/runtime/SilentAudio.h"

#include "platform/runtime/DecodeError.h"
#include "platform/runtime/Loop.h"

namespace fc::inline runtime {
namespace {

class SilentChannel final : public SoundChannel {
public:
    explicit SilentChannel(double volume) : volume_(volume) {}

    // Set by play() after construction, because the timer's callback captures the channel itself.
    Subscription end;

    bool playing() const override { return end.active(); }
    void stop() override { end.cancel(); }
    double volume() const override { return volume_; }
    void setVolume(double volume) override { volume_ = volume; }

private:
    double volume_;
};

struct Mp3Frame {
    std::size_t bytes;
    double milliseconds;
};

/// The MPEG layer III frame that the data begins with, if any.
std::optional<Mp3Frame> frameAt(std::string_view data)
{
    static constexpr int kilobits[2][16] = {{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
                                            {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}};
    static constexpr int sampleRates[4][4] = {{11025, 12000, 8000}, {}, {22050, 24000, 16000}, {44100, 48000, 32000}};

    const auto byte = [&](int index) { return static_cast<unsigned char>(data[index]); };
    // The mask keeps the sync and layer bits and drops those for version and checksum: 0xFB & 0xE6
    // is 0xE2, so FF FB passes.
    if (data.size() < 4 || byte(0) != 0xFF || (byte(1) & 0xE6) != 0xE2)
        return std::nullopt;

    const int version = byte(1) >> 3 & 3;
    const bool mpeg1 = version == 3;
    const int bitRate = kilobits[mpeg1][byte(2) >> 4] * 1000;
    const int sampleRate = sampleRates[version][byte(2) >> 2 & 3];
    // Zeros in the tables mark unusable headers, among them the whole row of version 1.
    if (bitRate == 0 || sampleRate == 0)
        return std::nullopt;

    const int samples = mpeg1 ? 1152 : 576;
    const int padding = byte(2) >> 1 & 1;
    // FF FB 90 00 gives 144 * 128000 / 44100 = 417 bytes and about 26.12 ms.
    return Mp3Frame{static_cast<std::size_t>(samples / 8 * bitRate / sampleRate + padding),
                    1000.0 * samples / sampleRate};
}

} // namespace

std::shared_ptr<const Sound> SilentAudio::decode(std::string_view file)
{
    double length = 0;
    while (!file.empty()) {
        // Tags lie before and after the frames.
        const auto frame = frameAt(file).value_or(Mp3Frame{1, 0});
        length += frame.milliseconds;
        // The last frame may be cut short, and remove_prefix must not go past the end.
        file.remove_prefix(std::min(frame.bytes, file.size()));
    }
    if (length == 0)
        throw DecodeError("Not an mp3 file");
    return std::make_shared<Sound>(length);
}

std::shared_ptr<SoundChannel> SilentAudio::play(std::shared_ptr<const Sound> sound, const PlayOptions& options)
{
    // Ended channels give up their places only here, so this has to come before the count.
    std::erase_if(channels_, [](const auto& held) { return held.expired() || !held.lock()->playing(); });
    if (channels_.size() >= channelCount)
        return nullptr;

    // The timer is what keeps the channel alive, so it also goes when its loop does.
    const auto channel = std::make_shared<SilentChannel>(options.volume);
    // The start offset shortens every loop: 3000 ms from 1000 on, looped twice, last 4000 ms. Zero
    // loops play once.
    const double duration = std::max(sound->length() - options.startTime, 0.0) * std::max(options.loops, 1);
    channel->end = Loop::current().after(Owner::forever(), duration, [channel] { channel->signalComplete.dispatch(); });
    channels_.push_back(channel);
    return channel;
}

} // namespace fc::inline runtime
