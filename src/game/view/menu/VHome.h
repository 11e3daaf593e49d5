#pragma once

#include "game/view/match/VNextMatch.h"
#include "game/view/menu/VHomeItem.h"
#include "game/view/utils/VPage.h"
#include "ui/lists/InfiniteCarousel.h"

namespace fc::game {

class City;

/// The first page: the next match, and three cards that suggest what else to do.
class VHome : public VPage {
public:
    struct Setup {
        std::shared_ptr<City> city;
        std::shared_ptr<Team> team;
        /// The next match, and its league if it is a league match. Either may be null.
        std::shared_ptr<Match> match;
        std::shared_ptr<League> league;
        Callback<Promise<>()> playFn;
        VTeamName::ClickFn teamFn;
        ui::Action stadiumFn;
        ui::Action trainingFn;
        ui::Action recruitFn;
    };

    explicit VHome(CMain& cmain);

    void setup(const Setup& setup);
    void update() override;
    const std::shared_ptr<Match>& match() const { return shown_.match; }
    void resize(double width, double height) override;

private:
    std::string buildingText() const;
    std::string trainingText() const;
    std::string recruitText() const;
    void centerCards();

    Setup shown_;
    std::shared_ptr<VNextMatch> nextMatch_;
    std::shared_ptr<ui::InfiniteCarousel<HomeCard>> cards_;
};

} // namespace fc::game
