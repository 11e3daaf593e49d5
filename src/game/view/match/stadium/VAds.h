#pragma once

#include "game/view/utils/VContainer3D.h"
#include "platform/scene/texture/Texture.h"

#include <array>

namespace fc::scene {
class Image;
}

namespace fc::game {

class Panel;

/// An advertising board. Each advertisement is wiped away by a strip of its own colour, which then rolls up.
class VAds : public VContainer3D {
public:
    explicit VAds(CMain& cmain);

    /// The board's length. Its cycle starts again.
    void setW(double w) override;
    void enterFrame(double elapsed);
    void update() override;

private:
    struct Advertisement {
        scene::Texture picture;
        scene::Texture strip;
    };

    std::array<Advertisement, 4> advertisements_;
    std::shared_ptr<Panel> board_;
    std::shared_ptr<scene::Image> strip_;
    /// Seconds into the cycle.
    double time_ = 0;
};

} // namespace fc::game
