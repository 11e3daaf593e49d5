#pragma once

#include "game/model/city/Reward.h"
#include "game/view/utils/VDialog.h"

namespace fc::game {

class Match;
class VReward;
class VTeamName;

/// The end of a match: who won, the score, the reward, and advice for a beginner who did not win.
class VMatchResultDialog : public VDialog {
public:
    struct Setup {
        /// It is read at once, and not kept.
        const Match* match = nullptr;
        std::optional<Reward> reward;
    };

    void init() override;
    /// Also sizes the dialog.
    void setup(const Setup& setup);
    void resize(double width, double height) override;
    double innerT() const override;

private:
    std::shared_ptr<VTeamName> addTeamName(ui::HAlign align);
    void showMatch(const Match& match);
    bool needsBetterTeam(const Match& match) const;

    std::shared_ptr<ui::Image> image_;
    std::shared_ptr<ui::Image> titleImage_;
    std::shared_ptr<ui::Text> scores_;
    std::shared_ptr<VTeamName> domTeamName_;
    std::shared_ptr<VTeamName> extTeamName_;
    std::shared_ptr<VReward> vreward_;
    std::shared_ptr<DisplayObject> warningPlate_;
    std::shared_ptr<ui::Text> warning_;
};

} // namespace fc::game
