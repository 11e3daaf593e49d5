#pragma once

#include "game/view/utils/VContainer.h"
#include "ui/listeners/TouchListener.h"

namespace fc::scene {
class Image;
}

namespace fc::game {

/// An analogue stick on the screen. Its position is its centre.
class VStick : public VContainer {
public:
    explicit VStick(CMain& cmain);

    /// Holds the stick there, ending any return to rest.
    void deflect(Point to);
    /// Places the knob.
    void update() override;

    /// Of length 1 at most, but for the swing of its return.
    double dx = 0;
    double dy = 0;
    /// A finger holds it.
    bool handed = false;

private:
    std::shared_ptr<scene::Image> addCentred(const std::string& picture);
    void follow();
    void release();

    std::shared_ptr<scene::Image> knob_;
    ui::TouchListener touch_{this};
};

} // namespace fc::game
