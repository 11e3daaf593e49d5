#pragma once

#include "game/view/match/stadium/VMatchElement.h"

namespace fc::scene {
class Image;
}

namespace fc::game {

class Ball;

class VBall : public VMatchElement {
public:
    /// The shadow lies on the ground. Without one the ball keeps it.
    explicit VBall(CMain& cmain, scene::DisplayContainer* ground = nullptr);

    void setup(const Ball& ball);
    void enterFrame(double elapsed) override;

private:
    const Ball* ball_ = nullptr;
    std::shared_ptr<scene::Image> shadow_;
};

} // namespace fc::game
