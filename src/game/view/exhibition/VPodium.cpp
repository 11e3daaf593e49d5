#include "game/view/exhibition/VPodium.h"

#include "game/controller/CAssets.h"
#include "game/view/exhibition/HourlyReward.h"
#include "game/view/theme/Theme.h"
#include "ui/display/Image.h"

namespace fc::game {

namespace {

constexpr double placeWidth = 250;
constexpr int placeGap = 20;
/// The places stand a little into the podium's foot.
constexpr double placeRise = 20;

} // namespace

/// A club's name over a plaque with its income.
class VPodium::VPodiumItem : public VContainer {
public:
    explicit VPodiumItem(CMain& cmain) : VContainer(cmain)
    {
        name_ = add<VTeamName>(cmain);
        // At full size the flag would leave no room for the name.
        constexpr double nameScale = 0.6;
        name_->setW(placeWidth / nameScale);
        name_->setScale(nameScale);
        plaque_ = addChild(theme().createImage("actions/building_title", ScaleGrids::buildingTitle));
        plaque_->setWidth(placeWidth);
        plaque_->setY(name_->height() + 5);
        reward_ = add<VReward>(cmain);
        reward_->layout->horizontalAlign = ui::HAlign::center;
    }

    void setup(const std::shared_ptr<Team>& team, const VTeamName::ClickFn& clickFn)
    {
        constexpr double margin = 15;
        name_->setup({.team = team, .clickFn = clickFn});
        showHourlyReward(*reward_, *team);
        reward_->fitLine(placeWidth - 2 * margin);
        reward_->setPosition(margin, plaque_->y() + half(plaque_->height() - reward_->lineHeight()));
    }

private:
    std::shared_ptr<VTeamName> name_;
    std::shared_ptr<ui::Image> plaque_;
    std::shared_ptr<VReward> reward_;
};

VPodium::VPodium(CMain& cmain) : VContainer(cmain)
{
    name = "podium";
    const auto field = add<ui::Image>(assets().ui2("field"));
    field->setY(60);
    const auto steps = addChild(theme().createImage("podium"));
    steps->name = "steps";
    steps->setX(ui::Spacing::center(*field, *steps));

    // The best in the middle, the second on its left and the third on its right.
    constexpr std::array sides{0, -1, 1};
    for (std::size_t i = 0; i < places_.size(); ++i) {
        places_[i] = add<VPodiumItem>(cmain);
        places_[i]->name = "place" + std::to_string(i + 1);
        places_[i]->setPosition(half(field->width() - placeWidth) + sides[i] * (placeWidth + placeGap),
                                ui::Spacing::below(*steps) - placeRise);
    }
    resize(field->width(), ui::Spacing::below(*field));
}

void VPodium::setup(const Setup& setup)
{
    // A place without a club is left as it was.
    for (std::size_t i = 0; i < std::min(places_.size(), setup.teams.size()); ++i)
        places_[i]->setup(setup.teams[i], setup.teamFn);
}

} // namespace fc::game
