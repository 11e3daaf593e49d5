#pragma once

#include "game/view/utils/VContainer3D.h"

namespace fc::scene {
class Image;
}

namespace fc::game {

/// The grass and its lines. What lies flat on the pitch, such as a shadow, is added to it.
class VField : public VContainer3D {
public:
    explicit VField(CMain& cmain);

    /// How far the grass runs past the lines.
    void setPadding(int padding);

private:
    std::shared_ptr<scene::Image> grass_;
};

} // namespace fc::game
