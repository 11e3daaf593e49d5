#pragma once

#include "game/view/utils/VDialog.h"

namespace fc::scene {
class Quad;
}
namespace fc::ui {
class IconLabel;
}

namespace fc::game {

struct Player;
class VFormationFieldPlayer;
class VQuality;

/// What the profile and the bid dialog share: a player's name above, and his card and a summary on the left.
class VPlayerDialog : public VDialog {
public:
    VPlayerDialog() { classNames.push_back("player"); }

    void init() override;
    void update() override;
    void resize(double width, double height) override;

protected:
    static constexpr int buttonHeight = 100;

    /// The room that is left to the subclass at the right of the card, down to the inner bottom.
    Rect detailsBox() const;
    /// Where the left column ends.
    virtual double summaryBottom() const { return innerB(); }

    std::shared_ptr<Player> player_;

private:
    std::shared_ptr<ui::Text> addSummaryColumn(ui::HAlign align);
    void layOutName();

    std::shared_ptr<ui::Image> picture_;
    std::shared_ptr<VQuality> quality_;
    std::shared_ptr<ui::Text> name_;
    std::shared_ptr<ui::IconLabel> junior_;
    std::shared_ptr<VFormationFieldPlayer> card_;
    std::shared_ptr<scene::Quad> bar_;
    std::shared_ptr<scene::Quad> summary_;
    std::shared_ptr<ui::Text> labels_;
    std::shared_ptr<ui::Text> values_;
};

} // namespace fc::game
