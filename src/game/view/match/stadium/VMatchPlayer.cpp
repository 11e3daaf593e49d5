/*
 * Shows a player of the model as one picture, chosen by his state's animation, the step reached in
 * it and the way he faces. setup() binds the player and draws him at once. After that enterFrame()
 * copies his position, starts an animation when his state changes, and swaps the picture only on
 * such a change or when a step is due. The circle lies in the ground container, so it has to be
 * moved separately.
 */
#include "game/view/match/stadium/VMatchPlayer.h"

#include "foundation/utils/MathUtils.h"
#include "game/controller/CAssets.h"
#include "game/model/match/Match.h"
#include "game/view/match/stadium/PitchPixels.h"
#include "game/view/match/stadium/PlayerAnimation.h"
#include "game/view/match/stadium/VPlayerBars.h"
#include "platform/scene/Image.h"

namespace fc::game {
namespace {

// In the pixels of a frame.
constexpr double feetAboveBottom = 38;
constexpr double bodyHeight = 95;
constexpr double frameScale = pitchPixels::of(DataMatch::playerHeight) / bodyHeight;

constexpr double forwardLean = MathUtils::toRadians(13);
constexpr scene::Color circleBlue = 0x163BAB;
constexpr scene::Color circleRed = 0xDD0009;
/// Radians for each match second.
constexpr double circleSpin = -2;

// In these four states a player who is not moving keeps his last angle instead of turning to the
// ball.
bool canTurn(State state)
{
    return state != State::tackle && state != State::jump && state != State::fall && state != State::stand;
}

/// A keeper never turns his back on the pitch.
double facingThePitch(double angle, bool home)
{
    // A quarter turn is about 1.57, so one keeper is held just short of it and the other just past
    // it. For the away keeper 0.3 becomes 1.6, while -0.3 and 0 become -1.6.
    if (home)
        return std::clamp(angle, -1.5, 1.5);
    return angle > 0 ? std::max(angle, 1.6) : std::min(angle, -1.6);
}

} // namespace

VMatchPlayer::VMatchPlayer(CMain& cmain, scene::DisplayContainer* ground) : VMatchElement(cmain)
{
    name = "player";
    setTouchable(false);

    circle_ = std::make_shared<scene::Image>(assets().stadium("circle"));
    circle_->name = "circle";
    circle_->alignPivot();
    circle_->setAlpha(0.5);
    circle_->setVisible(false);
    if (ground)
        markGround(*ground, circle_);

    image_ = add<scene::Image>(assets().player(true, "run", 1, 0));
    image_->name = "frame";
    // With the pivot at the feet, the sprite's position is the spot he stands on, and flipping the
    // picture leaves him there.
    image_->setPivot(image_->width() / 2, image_->height() - feetAboveBottom);
    image_->setScale(frameScale);

    bars_ = add<VPlayerBars>(cmain);
    // One frame's height above the feet, that is above the head.
    bars_->setY(-(image_->pivotY() + feetAboveBottom) * frameScale);
    setRotationX(MathUtils::PI_2 + DataMatch::cameraAngle + forwardLean);
}

void VMatchPlayer::setup(const MatchPlayer& player)
{
    player_ = &player;
    // Without a last state the enterFrame() below is bound to see a change, and that sets
    // animation_ before it is first read.
    lastState_.reset();
    circle_->setColor(player.team->blue ? circleBlue : circleRed);
    bars_->setup(player);
    // A seek may come while the match is paused, when no frame would put him in his place.
    enterFrame(0);
}

void VMatchPlayer::enterFrame(double elapsed)
{
    time_ += elapsed;
    setPosition(pitchPixels::of(player_->x), pitchPixels::of(player_->y));

    const bool changed = player_->state != lastState_;
    if (changed)
        startAnimation();
    if (changed || time_ * animation_->fps > 1) {
        advanceAnimation();
        lastAngle_ = facing();
        showFrame();
    }
    updateCircle(elapsed);
    bars_->update();
}

void VMatchPlayer::startAnimation()
{
    lastState_ = player_->state;
    animation_ = &PlayerAnimation::of(*player_);
    // Otherwise a whole team would run in step.
    step_ = animation_->loops() ? MathUtils::randomInt(0, animation_->length() - 1) : 0;
}

// Advances by the whole steps in time_ and leaves the rest for the next one. Two steps on from
// step 7 of 8, a looping animation is at step 1, and any other stays at 7.
void VMatchPlayer::advanceAnimation()
{
    const int steps = toInt32(time_ * animation_->fps);
    time_ -= steps / animation_->fps;
    const int length = animation_->length();
    step_ = animation_->loops() ? (step_ + steps) % length : std::min(step_ + steps, length - 1);
}

// A moving player faces along his last move. One who stands still faces the ball, if his state
// lets him turn.
double VMatchPlayer::facing() const
{
    if (player_->point() != player_->lastPoint())
        return MathUtils::angle(player_->lastX, player_->lastY, player_->x, player_->y);
    return canTurn(player_->state) ? player_->getAngle(player_->team->match->ball.point()) : lastAngle_;
}

void VMatchPlayer::showFrame()
{
    const MatchTeam& side = *player_->team;
    const int orientation =
        animation_->orientation(animation_->isKeepers() ? facingThePitch(lastAngle_, side.dom) : lastAngle_);
    image_->setTexture(assets().player(side.blue, animation_->name, orientation, animation_->frameAt(step_)));
    image_->setScaleX(orientation < 0 ? -frameScale : frameScale);
}

void VMatchPlayer::updateCircle(double elapsed)
{
    circle_->setVisible(player_->showCircle);
    if (!player_->showCircle)
        return;
    // The circle turns only while it is shown, and takes up again from the angle where it was
    // hidden.
    circle_->setRotation(circle_->rotation() + circleSpin * elapsed);
    circle_->setPosition(x(), y());
}

} // namespace fc::game
