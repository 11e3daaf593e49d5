/*
 * Places the ball from its model on each enterFrame, with a shadow that either lies on the ground
 * or travels as the ball's own child.
 */
#include "game/view/match/stadium/VBall.h"

#include "foundation/utils/MathUtils.h"
#include "game/controller/CAssets.h"
#include "game/model/match/Ball.h"
#include "game/view/match/stadium/PitchPixels.h"
#include "platform/scene/Image.h"

namespace fc::game {

VBall::VBall(CMain& cmain, scene::DisplayContainer* ground) : VMatchElement(cmain)
{
    name = "ball";
    shadow_ = std::make_shared<scene::Image>(assets().stadium("ball/shadow"));
    shadow_->name = "ballShadow";
    shadow_->alignPivot(0.5, 1);
    shadow_->setScale(pitchPixels::of(DataMatch::ballDiameter) / shadow_->width());
    if (ground)
        markGround(*ground, shadow_);
    else
        addChild(shadow_);

    const auto image = add<scene::Image>(assets().stadium("ball/ball"));
    image->alignPivot(0.5, 1);
    image->setScale(shadow_->scale());
    setRotationX(MathUtils::PI_2 + DataMatch::cameraAngle);
}

void VBall::setup(const Ball& ball)
{
    // Only the address is kept, so the model must outlive its use here, and setup has to come
    // before enterFrame, which follows the pointer.
    ball_ = &ball;
    enterFrame(0);
}

void VBall::enterFrame(double)
{
    setPosition(pitchPixels::of(ball_->x), pitchPixels::of(ball_->y));
    setZ(-pitchPixels::of(ball_->z));
    // A shadow on the ground takes x and y but no height, so it stays down while the ball rises.
    if (shadow_->parent() != this)
        shadow_->setPosition(x(), y());
}

} // namespace fc::game
