#pragma once

#include "game/model/match/MatchPlayer.h"
#include "game/view/match/stadium/VMatchElement.h"

namespace fc::scene {
class Image;
}

namespace fc::game {

struct PlayerAnimation;
class VPlayerBars;

/// One footballer: a frame for what he does and where he faces, a circle while he is steered, and his ratings.
class VMatchPlayer : public VMatchElement {
public:
    /// The circle lies on the ground. Without one it is not shown.
    explicit VMatchPlayer(CMain& cmain, scene::DisplayContainer* ground = nullptr);

    /// Initialising the match again ends the player, so his sprite must go before the next frame.
    void setup(const MatchPlayer& player);
    void enterFrame(double elapsed) override;

private:
    void startAnimation();
    void advanceAnimation();
    double facing() const;
    void showFrame();
    void updateCircle(double elapsed);

    const MatchPlayer* player_ = nullptr;
    std::shared_ptr<scene::Image> image_;
    std::shared_ptr<scene::Image> circle_;
    std::shared_ptr<VPlayerBars> bars_;

    const PlayerAnimation* animation_ = nullptr;
    int step_ = 0;
    /// Match seconds since the frame last changed.
    double time_ = 0;
    std::optional<State> lastState_;
    double lastAngle_ = 0;
};

} // namespace fc::game
