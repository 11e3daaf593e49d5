#pragma once

#include "game/view/utils/VContainer.h"
#include "ui/Action.h"

namespace fc::ui {
class Button;
class Image;
class Text;
} // namespace fc::ui

namespace fc::game {

class Match;
class VTeamName;

/// The bar above a match: the clock, the teams and the score, and the buttons that pause and finish it.
class VMatchHeader : public VContainer {
public:
    struct Setup {
        std::shared_ptr<Match> match;
        ui::Action pauseFn;
        ui::Action finishFn;
    };

    static constexpr double barHeight = 70;

    explicit VMatchHeader(CMain& cmain);

    void setup(const Setup& setup);
    /// Shows the clock and the score.
    void update() override;
    void resize(double width, double height) override;

    std::shared_ptr<ui::Button> pauseButton;

private:
    std::shared_ptr<VTeamName> addTeamName(ui::HAlign align);
    void layOutTeams();

    std::shared_ptr<Match> match_;
    std::shared_ptr<ui::Image> background_;
    std::shared_ptr<ui::Image> separatorLeft_;
    std::shared_ptr<ui::Image> separatorRight_;
    std::shared_ptr<ui::Button> clock_;
    std::shared_ptr<ui::Button> finishButton_;
    std::shared_ptr<ui::Text> score_;
    std::shared_ptr<VTeamName> home_;
    std::shared_ptr<VTeamName> away_;
};

} // namespace fc::game
