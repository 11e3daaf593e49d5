#pragma once

#include "game/view/utils/VContainer.h"

namespace fc::ui {
class Image;
class Text;
} // namespace fc::ui

namespace fc::game {

/// A rank on a badge, which is gold, silver or bronze for the first three.
class VRank : public VContainer {
public:
    explicit VRank(CMain& cmain);

    void setRank(int rank);

private:
    std::shared_ptr<ui::Image> background_;
    std::shared_ptr<ui::Text> label_;
};

} // namespace fc::game
