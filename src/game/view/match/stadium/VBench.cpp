/*
 * Builds a stand from a wall, a sloping crowd, waving flags and a camera flash, and animates it
 * from one clock. setW stretches the parts to the length and restarts the animation, so the
 * constructor calls it last, once all parts exist. enterFrame then advances the clock, which
 * drives the crowd, the flags and the repeating flash.
 */
#include "game/view/match/stadium/VBench.h"

#include "foundation/utils/MathUtils.h"
#include "game/controller/CAssets.h"
#include "game/view/match/stadium/Panel.h"
#include "game/view/match/stadium/PitchPixels.h"

#include <fmt/format.h>

namespace fc::game {
namespace {

using MathUtils::randomNumber;

constexpr double wallHeight = pitchPixels::of(3);
constexpr double crowdFps = 6;
constexpr double flashInterval = 0.2;
constexpr int flagCount = 20;
constexpr double flagFps = 18;
/// Along x and y together.
constexpr double flagSpacing = 20;
/// A short stand has no room to keep every flag apart.
constexpr int flagDrawsMax = 100;

} // namespace

VBench::VBench(CMain& cmain, bool lateral) : VContainer3D(cmain)
{
    shadow_ = add<scene::Image>(assets().stadium("shadow_ground"));

    wall_ = add<Panel>(assets().stadium("wall"));
    wall_->tile(wallHeight);
    wall_->raise(wallHeight, MathUtils::PI_2);

    spectators = add<Panel>(crowdFrames(lateral ? "bench_lateral" : "bench"), crowdFps);
    const Point frame = spectators->size();
    spectators->tile(frame.x, frame.y);
    spectators->raise(2 * frame.y, MathUtils::PI_2 / 2);
    spectators->setZ(-wallHeight);

    flash_ = spectators->add<scene::Image>(assets().stadium("flash"));
    flash_->name = "flash";
    flash_->setScale(0.4);
    flash_->setVisible(false);

    const auto frames = flagFrames(lateral);
    for (int i = 0; i < flagCount; ++i) {
        flags_.push_back(spectators->add<scene::FrameAnimation>(frames, flagFps));
        flags_.back()->name = "flag";
        flags_.back()->setScale(2);
    }
    VBench::setW(frame.x);
}

std::vector<scene::Texture> VBench::crowdFrames(const std::string& folder) const
{
    std::vector<scene::Texture> frames;
    // The first picture counts four times, so the crowd rests for 4 of 9 steps, about 0.67 of the
    // 1.5 seconds at 6 fps.
    for (const int frame : {1, 1, 1, 1, 2, 3, 4, 5, 6})
        frames.push_back(assets().stadium(fmt::format("{}/{:02}", folder, frame)));
    return frames;
}

std::vector<scene::Texture> VBench::flagFrames(bool lateral) const
{
    // A lateral flag swings there and back through the same pictures.
    const int last = lateral ? 10 : 23;
    // The way back leaves out both end pictures, which would otherwise show twice in a row. With
    // last at 10 there are 20 frames: i = 11 gives picture 9, and i = 19 gives picture 1.
    const int count = lateral ? 2 * last : last + 1;
    std::vector<scene::Texture> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(
            assets().stadium(fmt::format("flag{}/{:02}", lateral ? "_lateral" : "", i <= last ? i : count - i)));
    return frames;
}

void VBench::setW(double w)
{
    VContainer3D::setW(w);
    shadow_->setWidth(w);
    wall_->setLength(w);
    spectators->setLength(w);
    restart();
}

void VBench::mirrorSpectators()
{
    // The negative scale flips the crowd to the other side of its origin, so it is moved back by
    // the length. setW does not renew that offset, so the length must be set first.
    spectators->setScaleX(-1);
    spectators->setX(w());
}

void VBench::enterFrame(double elapsed)
{
    // Hidden before the clock advances, because the clock may fire the flash in this very step. In
    // the other order it would vanish at once.
    flash_->setVisible(false);
    clock_.advanceTime(elapsed);
}

void VBench::restart()
{
    // Without the purge, each setW would add one more repeating flash call.
    clock_.purge();
    spectators->frameAnimation()->setCurrentTime(0);
    clock_.add(spectators->frameAnimation());
    clock_.repeatCall(this, flashInterval, [this] { fireFlash(); });

    placeFlags();
    for (const auto& flag : flags_) {
        flag->setCurrentTime(randomNumber(0, flag->totalTime()));
        clock_.add(flag);
    }
}

void VBench::placeFlags()
{
    const Point size = spectators->size();
    for (auto flag = flags_.begin(); flag != flags_.end(); ++flag) {
        // The two distances are added: 12 and 9 make 21, which is far enough, while 10 and 9 make
        // 19 and call for another draw.
        const auto crowdsIt = [&](const auto& other) {
            return std::abs(other->x() - (*flag)->x()) + std::abs(other->y() - (*flag)->y()) < flagSpacing;
        };
        for (int draw = 0; draw < flagDrawsMax; ++draw) {
            (*flag)->setX(randomNumber(0.1, 0.9) * size.x);
            (*flag)->setY(randomNumber(0.5, 0.75) * size.y);
            // Only the flags before this one have their new places, so only they are compared. If
            // all 100 draws fail, the last place stays.
            if (std::none_of(flags_.begin(), flag, crowdsIt))
                break;
        }
    }
}

void VBench::fireFlash()
{
    flash_->setX(randomNumber(0.1, 0.9) * spectators->size().x);
    flash_->setY(randomNumber(0.1, 0.9) * spectators->size().y);
    flash_->setVisible(true);
}

} // namespace fc::game
