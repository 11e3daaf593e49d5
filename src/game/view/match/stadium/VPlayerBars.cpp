/*
 * Drives two bars from a player's ratings. setup() scales them against the best rating in the
 * match and hides them. From then on update() shows or fades the pair, thickens the rating in
 * play, and moves a bar when the whole part of its rating changes.
 */
#include "game/view/match/stadium/VPlayerBars.h"

#include "game/controller/CAssets.h"
#include "game/model/match/Match.h"
#include "game/view/theme/Theme.h"
#include "platform/runtime/tween/Tween.h"
#include "platform/scene/Image.h"
#include "ui/controls/ProgressBar.h"

namespace fc::game {
namespace {

/// Of the best rating on the pitch, before the bars' scale.
constexpr double longestBar = 80;
constexpr double barScale = 0.5;
constexpr double thick = 0.6;
constexpr double thin = 0.2;

constexpr double fadeTime = 1.5;
constexpr double changeTime = 0.4;
constexpr double recoveryDelay = 1;

double getMaxAttribute(const Match& match)
{
    // Starting from 1 keeps setup() from dividing by zero when all the ratings are zero.
    double most = 1;
    for (const MatchPlayer& player : match.players)
        most = std::max({most, player.attackMax, player.defenseMax});
    return most;
}

} // namespace

VPlayerBars::VPlayerBars(CMain& cmain) : VContainer(cmain)
{
    name = "bars";
    attack_ = addBar("attack", "progress/progress_bar_orange");
    defense_ = addBar("defense", "progress/progress_bar_green");
}

VPlayerBars::Bar VPlayerBars::addBar(const char* barName, const std::string& picture)
{
    const auto view = addChild(theme().createProgressBar());
    view->name = barName;
    view->label->removeFromParent(true);
    view->label.reset();
    view->background->setAlpha(0.4);
    static_cast<scene::Image&>(*view->bar).setTexture(assets().ui(picture));
    view->setScale(barScale);
    return {.view = view};
}

void VPlayerBars::setup(const MatchPlayer& player)
{
    player_ = &player;
    const double best = getMaxAttribute(*player.team->match);
    const auto measure = [best](Bar& bar, double rating, double most) {
        // The length tells how good he can be, the filling how much is left. With a best of 100, a
        // maximum of 50 gives a bar 40 long, drawn as 20 after the scale.
        bar.view->setW(most / best * longestBar);
        bar.view->max = std::max(most, 1.0);
        bar.view->setValue(bar.target = rating);
    };
    measure(attack_, player.attack, player.attackMax);
    measure(defense_, player.defense, player.defenseMax);
    // The pivot is half the longer bar as drawn, which centres the pair over the head.
    setPivotX(std::max(attack_.view->w(), defense_.view->w()) * barScale / 2);
    setAlpha(0);
}

void VPlayerBars::update()
{
    updateVisibility();
    if (alpha() > 0) {
        const bool attacking = player_->team->attack() && !player_->isGoal();
        attack_.view->setScaleY(attacking ? thick : thin);
        defense_.view->setScaleY(attacking ? thin : thick);
        defense_.view->setY(attack_.view->h() * attack_.view->scaleY());
    }
    updateBar(attack_, player_->attack);
    updateBar(defense_, player_->defense);
}

// The bars appear at once but fade slowly. A fade starts only from full alpha, and pending()
// prevents a second one before the first has begun to lower it. If showValue comes back during a
// fade, the bars return once alpha has reached 0.
void VPlayerBars::updateVisibility()
{
    if (player_->showValue && alpha() == 0)
        setAlpha(1);
    else if (!player_->showValue && alpha() == 1 && !(fade_ && fade_->pending()))
        fade_ = Tween::to(fadeTime, prop::alpha(*this, 0));
}

void VPlayerBars::updateBar(Bar& bar, double rating)
{
    // Only whole points count: a fall from 57.9 to 57.2 leaves the bar alone.
    const double value = std::trunc(rating);
    if (value == bar.target)
        return;
    bar.target = value;
    // The old tween has to end first, or two of them would set the same value.
    if (bar.tween)
        bar.tween->kill();
    if (alpha() == 0)
        return bar.view->setValue(value);

    ui::Progress& view = *bar.view;
    // A loss shows at once, while a gain waits for the recovery delay.
    bar.tween = Tween::to(changeTime, prop::of(view, "value", &ui::Progress::value, &ui::Progress::setValue, value),
                          {.delay = value > view.value() ? recoveryDelay : 0});
}

} // namespace fc::game
