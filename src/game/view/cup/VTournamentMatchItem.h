#pragma once

#include "game/view/utils/VItem.h"
#include "ui/listeners/TouchListener.h"

namespace fc::ui {
class Text;
}

namespace fc::game {

class Match;
class Team;
class VFlag;

/// A card of the bracket: the home team above the away team, each with its score.
class VTournamentMatchItem : public VItem<std::shared_ptr<Match>> {
public:
    VTournamentMatchItem(CMain& cmain, double width, double height);

    void setData(const Item& match) override;

    Callback<void(const Item&)> clickFn;

private:
    struct Side {
        std::shared_ptr<VFlag> flag;
        std::shared_ptr<ui::Text> name;
        std::shared_ptr<ui::Text> score;
    };

    Side addSide(double top);
    void showSide(const Side& side, const Team* team, std::optional<double> score) const;

    Item match_;
    Side home_;
    Side away_;
    ui::TouchListener touch_{this};
};

} // namespace fc::game
