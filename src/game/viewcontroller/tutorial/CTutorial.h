#pragma once

#include "game/controller/presenters/TutorialPresenter.h"
#include "game/model/team/Player.h"
#include "minigames/MiniGameTutorial.h"

namespace fc::game {

class CCity;
class CMain;
class VCCityTutorial;
class VCMatchTutorial;
class VTutorial;

/// The script of a new member's first minutes: an opening match, the shop, the stadium, the way into the league and,
/// after a first defeat, a lesson in training. A step counts as done once shown, and each launch goes on from there.
class CTutorial : public minigames::MiniGameTutorial, public TutorialPresenter {
public:
    using Options = minigames::TutorialOptions;

    explicit CTutorial(CMain& cmain);

    /// Starts the script, unless the city shows that the member is past it.
    void init(std::shared_ptr<CCity> ccity);
    /// The map holds still under a step.
    Promise<> show(const std::string& id, Options options = {}) override;
    Promise<> hide() override;

    /// Fails at once unless the script has started in this run of the game.
    Promise<> onMatchEnd(const std::shared_ptr<Match>& match) override;
    /// The first league fixture played on another device leads to the steps that follow it here too.
    void onClubRead() override;
    /// Offers reminders when the work is a long one.
    void onBuildingUpgradeStart(const std::shared_ptr<Building>& building) override;
    /// A finished work moves no step on: the steps watch the city themselves.
    void onBuildingUpgrade(const std::shared_ptr<Building>& /*building*/) override {}
    void showMatchControls(bool tactile) override;
    void dispose() override;

private:
    VTutorial& overlay() const;
    void setMapTouchable(bool touchable);
    void markDone(std::initializer_list<const char*> ids);
    void markWhatTheClubShows();
    void reopenWhatTheClubLacks();
    Options atLeaguePlayButton() const;

    void runScript();
    Promise<> opening();
    std::shared_ptr<Match> createOpeningMatch() const;
    Promise<> welcome();
    Promise<> lastPart();
    Promise<> showMenuButton();
    Promise<> openLeague();
    void insistOnClubName();

    // In CTutorialLesson.cpp.
    Promise<> trainingLesson();
    Promise<> openTraining();
    Promise<> trainKeeperAndStriker();
    /// Repeats the step until the player's rating reaches the goal, or the training points run out.
    Promise<> train(const std::string& id, int index, Player::Attribute attribute, int goal);

    CMain& cmain_;
    std::shared_ptr<CCity> ccity_;
    /// Both are null unless the script has started.
    std::shared_ptr<VCCityTutorial> vccityTuto_;
    std::shared_ptr<VCMatchTutorial> vcmatchTuto_;
    /// The league fixture that the league's step points at, until its result has led to the steps that follow it.
    std::string awaitedFixture_;
};

} // namespace fc::game
