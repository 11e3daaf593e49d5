#pragma once

#include "game/view/utils/VContainer.h"
#include "platform/scene/Quad.h"
#include "ui/listeners/TouchListener.h"

namespace fc::game {

/// A list along the bottom of a dimmed screen. A tap beside it calls `closeFn`.
class VModalList : public VContainer {
public:
    explicit VModalList(CMain& cmain);

    void resize(double width, double height) override;

    Callback<> closeFn;

protected:
    /// The subclass makes it, adds it and gives it its height.
    std::shared_ptr<ui::Container> list_;

private:
    std::shared_ptr<scene::Quad> overlay_;
    ui::TouchListener touch_;
};

} // namespace fc::game
