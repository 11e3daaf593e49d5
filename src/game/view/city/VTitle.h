#pragma once

#include "game/view/utils/VContainer.h"

namespace fc::ui {
class Image;
class Text;
} // namespace fc::ui

namespace fc::game {

class Building;

/// The plate with the name and level of the selected building. Placed on that one's slot, it stands above it.
class VTitle : public VContainer {
public:
    struct Setup {
        std::shared_ptr<Building> building;
    };

    explicit VTitle(CMain& cmain);

    void setup(const Setup& setup);
    void update() override;
    void show();
    void hide() { setVisible(false); }

private:
    std::shared_ptr<Building> building_;
    Subscription updates_;
    std::shared_ptr<ui::Image> background_;
    std::shared_ptr<ui::Text> type_;
    std::shared_ptr<ui::Text> level_;
};

} // namespace fc::game
