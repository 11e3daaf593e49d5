#pragma once

#include "game/view/utils/VContainer3D.h"

namespace fc::scene {
class Image;
}

namespace fc::game {

class Panel;

/// The left goal: a box of nets behind its origin, which is the middle of its mouth.
class VGoal : public VContainer3D {
public:
    explicit VGoal(CMain& cmain);

private:
    void addShadows();
    std::shared_ptr<scene::Image> addShadow(double length);
    void addNets();
    std::shared_ptr<Panel> addNet(const char* picture, Point size, Point tile);
};

} // namespace fc::game
