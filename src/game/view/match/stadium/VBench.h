#pragma once

#include "game/view/utils/VContainer3D.h"
#include "platform/scene/Juggler.h"

namespace fc::scene {
class FrameAnimation;
class Image;
class Texture;
} // namespace fc::scene

namespace fc::game {

class Panel;

/// A stand: a wall, and above it a crowd with its flags and cameras. It moves only by enterFrame().
class VBench : public VContainer3D {
public:
    /// A lateral stand runs along a goal line, so its crowd is drawn from the side.
    explicit VBench(CMain& cmain, bool lateral = false);

    /// The stand's length. Its flags take new places.
    void setW(double w) override;
    void enterFrame(double elapsed);
    /// Turns the crowd round, for the stand at the other end.
    void mirrorSpectators();

    std::shared_ptr<Panel> spectators;

private:
    std::vector<scene::Texture> crowdFrames(const std::string& folder) const;
    std::vector<scene::Texture> flagFrames(bool lateral) const;
    void restart();
    void placeFlags();
    void fireFlash();

    std::shared_ptr<scene::Image> shadow_;
    std::shared_ptr<Panel> wall_;
    std::shared_ptr<scene::Image> flash_;
    std::vector<std::shared_ptr<scene::FrameAnimation>> flags_;
    scene::Juggler clock_;
};

} // namespace fc::game
