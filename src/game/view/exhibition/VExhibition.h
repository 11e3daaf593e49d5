#pragma once

#include "foundation/promise/Promise.h"
#include "game/view/team/VTeamName.h"
#include "game/view/utils/VPage.h"
#include "ui/lists/InfiniteList.h"

namespace fc::ui {
class IconLabel;
class Timer;
} // namespace fc::ui

namespace fc::game {

class VPodium;

/// The challenge ladder, on which the first team climbs by beating those above it.
class VExhibition : public VPage {
public:
    using Teams = std::vector<std::shared_ptr<Team>>;
    struct Setup {
        /// The player's.
        std::shared_ptr<Team> team;
        /// Both in any order.
        Teams top3;
        Teams opponents;
        VTeamName::ClickFn teamFn;
        Callback<Promise<>(const std::shared_ptr<Team>& opponent)> playFn;
    };

    explicit VExhibition(CMain& cmain);
    ~VExhibition() override;

    void setup(const Setup& setup);
    /// The challenges left, and the time until there are new ones.
    void update() override;
    void resize(double width, double height) override;

private:
    std::shared_ptr<ui::IconLabel> addCounter(const std::string& counterName, const std::string& icon, double bottom);
    void onClick();
    void challenge(const std::shared_ptr<Team>& opponent);

    std::shared_ptr<Team> team_;
    VTeamName::ClickFn teamFn_;
    Callback<Promise<>(const std::shared_ptr<Team>&)> playFn_;
    /// Keeps a double tap from spending two challenges.
    bool challenging_ = false;

    std::shared_ptr<ui::InfiniteList<std::shared_ptr<Team>>> list_;
    std::shared_ptr<VPodium> podium_;
    std::shared_ptr<ui::IconLabel> remaining_;
    std::shared_ptr<ui::IconLabel> time_;
    std::unique_ptr<ui::Timer> timer_;
};

} // namespace fc::game
