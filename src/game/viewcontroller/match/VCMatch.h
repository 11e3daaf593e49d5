#pragma once

#include "foundation/utils/FrameRateWatcher.h"
#include "game/controller/presenters/MatchPresenter.h"
#include "game/viewcontroller/VController.h"
#include "platform/scene/Color.h"
#include "ui/listeners/FrameListener.h"
#include "ui/listeners/TouchListener.h"

#include <deque>

namespace fc::game {

struct Input;
class VCMatchTutorial;
class VMatchUI;
class VStadium;

/// The live match screen. It puts the stadium in the city's place, turns the pad and touches into the steered side's
/// input, follows the play with the camera, and brings the city back. CMatchMaker is what moves the match.
class VCMatch : public VController, public MatchPresenter {
public:
    using MatchPtr = std::shared_ptr<Match>;

    using VController::VController;

    /// When the stadium cannot be shown, it restores the city, tells the player and rejects.
    Promise<MatchPtr> play(const MatchPtr& match, bool autoShowResult = true, Callback<> whistleFn = {}) override;
    void showResult(const MatchPtr& match, const std::optional<Reward>& reward = {},
                    std::optional<unsigned> creditMark = {}) override;
    /// Fulfils once the last result shown has been closed, its reward credited and the tutorial told.
    Promise<> resultClosed() const { return resultClosed_; }

    void setup(const MatchPtr& match);
    void show();
    /// Fulfils once the city is back. It may be called at any time.
    Promise<> hide();

    /// Moves the camera that share of the way to a point of the pitch, in metres.
    void setCamera(Point target, double easing = 1);
    void setSpeed(double speed);
    void setTime(double time);

    void dispose() override;

protected:
    /// Shows the match, which stands still until it is run. It fails as play() does; a quiet failure gives the city
    /// back without telling the player.
    enum class Failure { told, quiet };
    Promise<> prepare(const MatchPtr& match, Failure failure = Failure::told);
    /// play() without its detour through the tutorial.
    Promise<MatchPtr> playNow(const MatchPtr& match, bool autoShowResult, Callback<> whistleFn = {});

private:
    bool needsTutorial(const Match& match);
    Promise<> holdTheEnd();
    Promise<> load();
    Promise<> unload();
    void polling(bool enabled);
    void removeViews();
    void logFrameRate();

    void enterFrame();
    double smooth(double elapsed);
    void playSounds();
    Input* input() const;
    void handleInput();
    void onTouch();
    void setPaused(bool paused);
    Promise<> finish();

    MatchPtr match_;
    std::shared_ptr<VStadium> vstadium_;
    std::shared_ptr<VMatchUI> ui_;
    ui::FrameListener frameListener_{nullptr, this, [this] { enterFrame(); }};
    ui::TouchListener touchListener_;
    FrameRateWatcher watcher_;
    std::shared_ptr<VCMatchTutorial> tutorialScreen_;

    /// Between load() and hide().
    bool awayFromCity_ = false;
    Promise<> cityBack_;
    Promise<> resultClosed_;
    Subscription backHandler_;
    Subscription centring_;
    /// While the rest of a finished match is being played off the screen.
    Subscription concluding_;
    Subscription concludingAway_;
    std::optional<scene::Color> formerBackground_;

    /// The match's clock at the last frame, and its latest advances.
    double lastTime_ = 0;
    std::deque<double> advances_;
    /// The present press of the action button has been passed on.
    bool pressed_ = false;
};

} // namespace fc::game
