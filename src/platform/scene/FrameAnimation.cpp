/*
 * Turns a playing time into one of a list of textures; every change of time goes through
 * setCurrentTime, so time and picture agree.
 */
#include "platform/scene/FrameAnimation.h"

#include "platform/runtime/Numbers.h"

#include <stdexcept>

namespace fc::scene {

FrameAnimation::FrameAnimation(std::vector<Texture> frames, double fps) : frames_(std::move(frames)), fps_(fps)
{
    if (frames_.empty() || !(fps > 0))
        throw std::invalid_argument("A frame animation needs frames and a frame rate");
    setTexture(frames_.front());
}

void FrameAnimation::stop()
{
    pause();
    setCurrentTime(0);
}

int FrameAnimation::currentFrame() const
{
    // A time that was computed from a frame's number must not fall just short of that frame.
    constexpr double tolerance = 1e-9;
    // At the end of 5 frames the product is 5, so it is capped at index 4.
    return std::min(toInt32(time_ * fps_ + tolerance), numFrames() - 1);
}

void FrameAnimation::setCurrentFrame(int frame)
{
    setCurrentTime(frame / fps_);
}

void FrameAnimation::setCurrentTime(double time)
{
    time_ = std::clamp(time, 0.0, totalTime());
    setTexture(frames_[currentFrame()]);
}

void FrameAnimation::advanceTime(double seconds)
{
    if (!isPlaying())
        return;
    const double time = time_ + seconds;
    // With a total of 1 second, 0.9 plus 0.3 wraps to 0.2, or stops at 1 without looping. A step
    // over several turns signals once.
    setCurrentTime(loop ? std::fmod(time, totalTime()) : time);
    if (time >= totalTime())
        signalComplete.dispatch();
}

} // namespace fc::scene
