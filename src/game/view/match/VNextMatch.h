#pragma once

#include "foundation/promise/Promise.h"
#include "game/view/team/VTeamName.h"

namespace fc::ui {
class Button;
class CycleAnimationText;
class IconLabel;
class Image;
class Timer;
} // namespace fc::ui

namespace fc::game {

class League;
class Match;
class VTeamResume;

/// The card of one match: both clubs, the score or the time to go, and the button that plays it when it can be played.
class VNextMatch : public VContainer {
public:
    /// The match and the league may be given as null.
    struct Setup {
        std::optional<std::shared_ptr<Match>> match;
        /// The player's club.
        std::shared_ptr<Team> team;
        std::optional<std::shared_ptr<League>> league;
        Callback<Promise<>()> playFn;
        VTeamName::ClickFn teamFn;
        /// The button's label while the club has no league yet, for a card whose button then leads to the league's
        /// page to find one. Without it, such a card shows no button.
        std::optional<std::string> startLabel;
    };

    explicit VNextMatch(CMain& cmain);
    ~VNextMatch() override;

    void setup(const Setup& setup);
    void update() override;
    /// Keeps the price of not waiting off the button, for a card whose button does not start the match.
    void hidePrice();
    /// Its content is as high as `naturalHeight`, whatever it is given.
    void resize(double width, double height) override;

    static constexpr double naturalHeight = 460;

    std::shared_ptr<ui::Text> title;
    std::shared_ptr<ui::Button> playButton;

private:
    struct Side {
        std::shared_ptr<VTeamName> name;
        std::shared_ptr<VTeamResume> resume;
    };

    Side addSide(ui::HAlign align);
    void addPlayButton();
    void addCountdowns();
    void showTeam(const Side& side, const std::shared_ptr<Team>& team);
    void updateScore();
    void updateAttempts();
    void updateSkipPrice();
    void updatePlayButton();
    std::shared_ptr<Team> teamOf(bool home) const;

    std::shared_ptr<Match> match_;
    std::shared_ptr<Team> team_;
    std::shared_ptr<League> league_;
    Callback<Promise<>()> playFn_;
    std::string startLabel_;
    VTeamName::ClickFn teamFn_;
    bool priced_ = true;

    std::shared_ptr<ui::Image> field_;
    std::shared_ptr<ui::Image> versus_;
    std::shared_ptr<ui::Text> score_;
    std::shared_ptr<ui::Text> day_;
    Side home_;
    Side away_;
    std::shared_ptr<ui::IconLabel> start_;
    std::shared_ptr<ui::IconLabel> wait_;
    std::shared_ptr<ui::IconLabel> attempts_;
    std::unique_ptr<ui::Timer> startTimer_;
    std::unique_ptr<ui::Timer> waitTimer_;
    std::unique_ptr<ui::CycleAnimationText> loading_;
};

} // namespace fc::game
