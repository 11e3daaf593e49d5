#pragma once

#include "platform/scene/Image.h"
#include "platform/scene/Juggler.h"

namespace fc::scene {

/// An image that runs through a list of textures while a juggler advances it. It has the size of the first.
class FrameAnimation : public Image, public Animatable {
public:
    explicit FrameAnimation(std::vector<Texture> frames, double fps = 12);

    bool loop = true;
    /// The last frame has run out, which a looping animation signals at every turn.
    Signal<> signalComplete;

    /// A new animation is playing. stop() also goes back to the first frame.
    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    void stop();
    bool isPlaying() const { return playing_ && (loop || time_ < totalTime()); }

    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const;
    void setCurrentFrame(int frame);
    /// In seconds.
    double totalTime() const { return numFrames() / fps_; }
    double currentTime() const { return time_; }
    void setCurrentTime(double time);

    void advanceTime(double seconds) override;

private:
    std::vector<Texture> frames_;
    double fps_;
    double time_ = 0;
    bool playing_ = true;
};

} // namespace fc::scene
