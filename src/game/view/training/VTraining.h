#pragma once

#include "game/view/training/VTrainingPlayerItem.h"
#include "game/view/utils/VPage.h"

namespace fc::game {

class Team;

/// The page on which training points buy attack and defence.
class VTraining : public VPage {
public:
    using PlayerPtr = std::shared_ptr<Player>;
    struct Setup {
        std::shared_ptr<Team> team;
        Callback<void(const PlayerPtr&)> playerFn;
        VTrainingPlayerItem::TrainFn trainFn;
        PackFn packFn;
    };

    explicit VTraining(CMain& cmain);

    void setup(const Setup& setup);
    void update() override;
    const std::shared_ptr<Team>& team() const { return team_; }

    /// The row of the team's player of that index, or null while it is out of view.
    std::shared_ptr<VTrainingPlayerItem> getItem(int index) const;
    /// Fulfils when the list has scrolled that player's row to its middle.
    Promise<> centerOn(int index);
    void setScrollingEnabled(bool enabled) { list_->scrollingY = enabled; }

private:
    std::vector<PlayerPtr> rows() const;
    Promise<> train(const PlayerPtr& player, Player::Attribute attribute);
    void onRowTap();

    std::shared_ptr<Team> team_;
    Callback<void(const PlayerPtr&)> playerFn_;
    VTrainingPlayerItem::TrainFn trainFn_;
    std::shared_ptr<ui::InfiniteList<PlayerPtr>> list_;
};

} // namespace fc::game
