#pragma once

#include "game/view/utils/VContainer.h"

namespace fc::inline runtime {
class Timeline;
}

namespace fc::game {

class Image3D;

/// Two thumbs that reach in from the bottom corners and mime a match: the left works the stick, the right taps.
class VThumbs : public VContainer {
public:
    explicit VThumbs(CMain& cmain);

    /// Plays the mime over and over, for as long as the view is visible.
    void animate();
    void resize(double width, double height) override;

private:
    std::shared_ptr<Image3D> addThumb();
    void circle(double turns);

    std::shared_ptr<Image3D> left_;
    std::shared_ptr<Image3D> right_;
    std::shared_ptr<Timeline> loop_;
};

} // namespace fc::game
