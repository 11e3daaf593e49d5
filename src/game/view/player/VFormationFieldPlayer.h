#pragma once

#include "game/view/utils/VItem.h"
#include "ui/text/Timer.h"

namespace fc::ui {
class Text;
struct TextSettings;
} // namespace fc::ui

namespace fc::game {

struct Player;

/// A player's card. It is one picture, which its `w` and `h` scale, and one touch target.
///
/// Its pivot is at the top left corner, as a list needs; centerCard() moves it to the middle.
class VFormationFieldPlayer : public VItem<std::shared_ptr<Player>> {
public:
    explicit VFormationFieldPlayer(CMain& cmain);

    void centerCard();
    /// Without a player the card is hidden.
    void setData(const Item& shown) override;
    const Item& player() const { return player_; }

    void setW(double w) override { setScaleX(w / size_.x); }
    void setH(double h) override { setScaleY(h / size_.y); }

private:
    std::shared_ptr<ui::Text> addText(const ui::TextSettings& settings, Point position, double width,
                                      ui::HAlign align = ui::HAlign::center);
    void addInjuryMark();

    Item player_;
    Point size_;
    std::shared_ptr<ui::Text> name_;
    std::shared_ptr<ui::Text> post_;
    std::shared_ptr<ui::Text> attack_;
    std::shared_ptr<ui::Text> defense_;
    std::shared_ptr<ui::Container> injury_;
    std::optional<ui::Timer> countdown_;
};

} // namespace fc::game
