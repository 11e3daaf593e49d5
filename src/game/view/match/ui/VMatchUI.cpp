/*
 * Holds the controls over the match and passes each press on through the callbacks in Setup,
 * without changing the match itself. setup() chooses between the pad and the watching buttons, and
 * has to run before a button is pressed, since the handlers read setup_.
 */
#include "game/view/match/ui/VMatchUI.h"

#include "game/model/match/Match.h"
#include "game/view/match/ui/MatchButton.h"
#include "game/view/match/ui/VPad.h"

namespace fc::game {
namespace {

constexpr std::array speeds{0.5, 1.0, 2.0, 4.0};
/// In match seconds.
constexpr double seekStep = 10;
constexpr int margin = 20;
constexpr int buttonGap = 10;

} // namespace

VMatchUI::VMatchUI(CMain& cmain) : VContainer(cmain)
{
    header = add<VMatchHeader>(cmain);
    pad = add<VPad>(cmain);
    speedButton_ = addChild(createMatchButton(theme(), "speed", "x1", {200, 150}));
    speedButton_->click = {this, [this] { nextSpeed(); }};
    backwardButton_ = addSeekButton("backward", "<<", -seekStep);
    forwardButton_ = addSeekButton("forward", ">>", seekStep);
}

std::shared_ptr<ui::Button> VMatchUI::addSeekButton(const char* buttonName, const char* label, double seconds)
{
    auto button = addChild(createMatchButton(theme(), buttonName, label, {95, 50}));
    // The handler reads setup_ when it is pressed, so it seeks in the match of the latest setup().
    button->click = {this, [this, seconds] { setup_.timeFn(setup_.match->time + seconds); }};
    return button;
}

void VMatchUI::setup(const Setup& setup)
{
    setup_ = setup;
    header->setup({.match = setup.match, .pauseFn = setup.pauseFn, .finishFn = setup.finishFn});

    const bool manual = setup.match->manual();
    pad->setVisible(manual);
    for (const auto& button : {speedButton_, backwardButton_, forwardButton_})
        button->setVisible(!manual);
}

void VMatchUI::resize(double width, double height)
{
    VContainer::resize(width, height);
    header->resize(width, VMatchHeader::barHeight);
    pad->resize(width, height);
    speedButton_->setPosition(width - margin - speedButton_->w(), height - margin - speedButton_->h());
    // The seek buttons sit in a row above the speed button and are as wide as it together: 95 + 10
    // + 95 = 200.
    backwardButton_->setPosition(speedButton_->x(), speedButton_->y() - buttonGap - backwardButton_->h());
    forwardButton_->setPosition(ui::Spacing::right(*backwardButton_, buttonGap), backwardButton_->y());
}

void VMatchUI::nextSpeed()
{
    // Steps to the next speed and wraps round: 1 leads to 2, and 4 back to 0.5. A speed that is
    // not in the list also leads to 0.5.
    const auto current = std::ranges::find(speeds, setup_.match->speed);
    setup_.speedFn(speeds.end() - current > 1 ? current[1] : speeds.front());
    // The label is read back from the match, so it shows the speed in force after the callback.
    speedButton_->setTextLabel('x' + numberText(setup_.match->speed));
}

} // namespace fc::game
