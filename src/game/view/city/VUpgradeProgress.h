#pragma once

#include "game/view/utils/VContainer.h"
#include "ui/listeners/FrameListener.h"

namespace fc::ui {
class Image;
class ProgressBar;
} // namespace fc::ui

namespace fc::game {

class Building;

/// The countdown of a building's work, standing on its position. It is hidden while none runs.
class VUpgradeProgress : public VContainer {
public:
    struct Setup {
        std::shared_ptr<Building> building;
    };

    explicit VUpgradeProgress(CMain& cmain);

    void setup(const Setup& setup);
    void update() override;

    const std::shared_ptr<ui::ProgressBar> bar;

private:
    std::shared_ptr<Building> building_;
    std::shared_ptr<ui::Image> glow_;
    ui::FrameListener frames_{nullptr, this, [this] { update(); }};
};

} // namespace fc::game
