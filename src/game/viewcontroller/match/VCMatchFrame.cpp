#include "game/CMain.h"
#include "game/controller/CSounds.h"
#include "game/model/match/Match.h"
#include "game/view/match/stadium/PitchPixels.h"
#include "game/view/match/stadium/VStadium.h"
#include "game/view/match/ui/VMatchUI.h"
#include "game/view/match/ui/VPad.h"
#include "game/view/match/ui/VStick.h"
#include "game/viewcontroller/match/VCMatch.h"
#include "ui/controls/Button.h"

#include <numeric>

// What the match screen does in each frame: input, sounds, sprites and the camera.
namespace fc::game {
namespace {

constexpr std::size_t smoothedFrames = 4;

/// The camera is closest when its target is this many metres from its centre, and draws back as the target runs away.
constexpr double closestDistance = 6;

double zoomAt(double distance)
{
    return 2.5 / ((std::abs(distance - closestDistance) + closestDistance) / 30 + 1);
}

} // namespace

void VCMatch::enterFrame()
{
    if (match_->paused)
        return;
    handleInput();
    playSounds();

    const double elapsed = smooth(match_->time - lastTime_);
    lastTime_ = match_->time;
    vstadium_->enterFrame(elapsed);
    setCamera(match_->cameraTarget->point(), std::min(elapsed, 1.0));
}

/// The match moves in whole steps, so that one frame gets two of them and the next only one.
double VCMatch::smooth(double elapsed)
{
    advances_.push_back(elapsed);
    if (advances_.size() > smoothedFrames)
        advances_.pop_front();
    return std::reduce(advances_.begin(), advances_.end()) / static_cast<double>(advances_.size());
}

void VCMatch::setCamera(Point target, double easing)
{
    if (!vstadium_)
        return;
    const Point centre{vstadium_->pivotX(), vstadium_->pivotY()};
    const Point aim = pitchPixels::of(target);
    const double zoom = zoomAt(pitchPixels::toMetres(aim - centre).length());
    vstadium_->setScale(std::lerp(vstadium_->scale(), zoom, easing));
    vstadium_->setPivot(std::lerp(centre.x, aim.x, easing), std::lerp(centre.y, aim.y, easing));
}

void VCMatch::playSounds()
{
    if (!match_->sounds)
        return;
    for (const SoundEvent event : *match_->sounds)
        cmain.csounds->playMatchSound(event);
    match_->sounds->clear();
}

Input* VCMatch::input() const
{
    if (!match_)
        return nullptr;
    for (MatchTeam& side : match_->teams)
        if (side.input)
            return &*side.input;
    return nullptr;
}

void VCMatch::handleInput()
{
    Input* steered = input();
    if (!steered)
        return;
    const VPad& pad = *ui_->pad;
    steered->direction = {pad.stick->dx, pad.stick->dy};

    const bool down = pad.button->state() == ui::ButtonState::down;
    if (down && !pressed_)
        steered->pass = true;
    pressed_ = down;
}

void VCMatch::onTouch()
{
    // As the pad and the keys, which the frame step leaves unread while paused: a touch kept until the match resumes
    // would be played then as a pass that the player never meant.
    if (match_ && match_->paused)
        return;
    if (Input* steered = input()) {
        steered->point = pitchPixels::toMetres(touchListener_.startPoint());
        steered->pass = true;
    }
}

} // namespace fc::game
