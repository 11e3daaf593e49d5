#pragma once

#include "foundation/promise/Promise.h"
#include "game/model/team/Player.h"
#include "game/view/player/VPlayerItem.h"
#include "platform/runtime/Subscription.h"

namespace fc::ui {
class Button;
}

namespace fc::game {

/// A player on the training page, with a button for his attack and one for his defence.
class VTrainingPlayerItem : public VPlayerItem<> {
public:
    using TrainFn = Callback<Promise<>(const std::shared_ptr<Player>&, Player::Attribute)>;
    using Area = std::vector<std::shared_ptr<DisplayObject>>;

    VTrainingPlayerItem(CMain& cmain, TrainFn trainFn);

    void setData(const Item& player) override;

    /// A rating and its button, for the tutorial to point at.
    Area attackArea() const;
    Area defenseArea() const;

private:
    std::shared_ptr<ui::Button> createTrainButton(const std::string& color, Player::Attribute attribute);
    void updateButtons();
    void updateButton(ui::Button& button, Player::Attribute attribute) const;

    TrainFn trainFn_;
    Item player_;
    Subscription points_;
    std::shared_ptr<ui::Button> trainAttack_;
    std::shared_ptr<ui::Button> trainDefense_;
};

} // namespace fc::game
