#pragma once

#include "game/view/player/VPlayerAttributeItem.h"
#include "game/view/player/VPlayerDialog.h"
#include "ui/Action.h"
#include "ui/text/Timer.h"

namespace fc::game {

/// One player's attributes and, for the club's own, what can be done with him.
class VPlayerProfileDialog : public VPlayerDialog {
public:
    struct Setup {
        std::shared_ptr<Player> player;
        ui::Action healFn;
        ui::Action sellFn;
        ui::Action dismissFn;
        ui::Action recruitFn;
    };

    void init() override;
    void setup(const Setup& setup);
    void update() override;
    void resize(double width, double height) override;

protected:
    double summaryBottom() const override { return innerB() - buttonHeight - 5; }

private:
    /// The tag shows the icon of that name, if one is given.
    std::shared_ptr<ui::Button> addAction(const std::string& action, const std::string& color,
                                          const std::string& tagIcon = {});
    void updateRecruit();

    std::shared_ptr<ui::InfiniteList<PlayerAttribute>> attributes_;
    std::shared_ptr<ui::Button> heal_;
    std::shared_ptr<ui::Button> sell_;
    std::shared_ptr<ui::Button> dismiss_;
    std::shared_ptr<ui::Button> recruit_;
    std::optional<ui::Timer> recruitCountdown_;
};

} // namespace fc::game
