#pragma once

#include "game/view/shell/VCurrencies.h"

namespace fc::game {

class Team;
class VTeamName;

/// The band across the top: the team's name or the page's title, and the counters.
class VHeader : public VContainer {
public:
    struct Setup {
        std::shared_ptr<City> city;
        std::shared_ptr<Team> team;
        /// The city is on screen rather than a page.
        std::optional<bool> home;
        VCurrencies::AddFn addFn;
        Callback<> homeFn;
        Callback<> backFn;
    };

    explicit VHeader(CMain& cmain);

    /// Every setup hides the counters that a page has added.
    void setup(const Setup& setup);
    void update() override;
    /// An empty title brings the team's name back.
    void showTitle(const std::string& title);
    void resize(double width, double height) override;

    bool home() const { return home_; }

    /// The header has no buttons for these: it keeps them for whoever navigates.
    Callback<> homeFn;
    Callback<> backFn;

    std::shared_ptr<VTeamName> teamName;
    std::shared_ptr<ui::Text> pageTitle;
    std::shared_ptr<VCurrencies> currencies;

private:
    void fitPlate();

    bool home_ = true;
    std::shared_ptr<ui::Image> background_;
    /// Keeps the team's name readable over the city.
    std::shared_ptr<ui::Image> plate_;
};

} // namespace fc::game
