#pragma once

#include "game/view/utils/VContainer.h"

namespace fc::ui {
class Image;
class Text;
} // namespace fc::ui

namespace fc::game {

struct Player;

/// A shirt in the colour of a player's post, with his number on it.
class VPlayerPosition : public VContainer {
public:
    explicit VPlayerPosition(CMain& cmain);

    void setPlayer(const Player& player);
    /// Takes the number's place until the next player.
    void setText(const std::string& text);

private:
    std::shared_ptr<ui::Image> shirt_;
    std::shared_ptr<ui::Text> label_;
};

} // namespace fc::game
