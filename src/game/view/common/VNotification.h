#pragma once

#include "game/view/utils/VContainer.h"

namespace fc::ui {
class Image;
class Text;
} // namespace fc::ui

namespace fc::game {

/// A count badge that pops when its value changes. Its position is its centre, and it is hidden until it has a value.
class VNotification : public VContainer {
public:
    explicit VNotification(CMain& cmain);

    void setValue(double value, bool showZero = false);
    void show();
    void hide() { setVisible(false); }

    void setW(double w) override;
    void setH(double h) override;

    std::shared_ptr<ui::Text> label;

private:
    std::shared_ptr<ui::Image> background_;
};

} // namespace fc::game
