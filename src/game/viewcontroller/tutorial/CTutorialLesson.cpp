/*
 * Runs the training lesson as one promise chain: a message that waits for a tap, the way into the
 * training building, work on two players, then the league's play button. Each stage starts once
 * the former has fulfilled, so a rejection skips the stages after it. The building has to be
 * opened first, because the later stages look up the training page among the open views. Both
 * players go through train(), which calls itself again until nothing is left to do.
 */
#include "game/controller/GXMember.h"
#include "game/controller/city/CBuildings.h"
#include "game/controller/city/CCity.h"
#include "game/model/city/City.h"
#include "game/model/team/Team.h"
#include "game/view/training/VTraining.h"
#include "game/viewcontroller/VCUI.h"
#include "game/viewcontroller/team/VCTeam.h"
#include "game/viewcontroller/tutorial/CTutorial.h"
#include "game/viewcontroller/tutorial/VCCityTutorial.h"

// What the tutorial teaches after the first match that is not won.
namespace fc::game {

namespace {

// Places in the squad.
constexpr int keeper = 0;
constexpr int striker = 10;

} // namespace

Promise<> CTutorial::trainingLesson()
{
    return trigger("lost",
                   {.trigger = Options::Gesture::tap, .onShow = {this, [this] { cmain_.cui->hideAllDialogs(); }}})
        .then(this, [this] { return openTraining(); })
        .then(this, nextTick)
        .then(this, [this] { return trainKeeperAndStriker(); })
        .then(this, [this] { return VCTeam::first(cmain_).showLeague(); })
        .then(this, [this] { return show("leagueRetry", atLeaguePlayButton()); });
}

Promise<> CTutorial::openTraining()
{
    cmain_.vcui->showStadium();
    // With no centre the player builds one. A centre at level 0 is only accelerated, which ends at
    // once if no work is running on it.
    const auto centre = ccity_->cbuildings->getFirstBuildingPerType("training");
    Promise<> built;
    if (!centre)
        built = vccityTuto_->build("buildTraining", "training");
    else if (centre->level == 0)
        built = vccityTuto_->accelerate(centre);
    return built.then(this, [this] { return vccityTuto_->open("openTraining", "training"); });
}

Promise<> CTutorial::trainKeeperAndStriker()
{
    const auto page = cmain_.cui->getView<VTraining>();
    const Value& goals = cmain_.config["tutorial"];
    // Keeps the pointed areas in place during the steps. The last handler turns scrolling on again
    // even when a step fails.
    page->setScrollingEnabled(false);
    // A goal that the configuration lacks reads as 0, so the step is passed over for a rating of 0
    // or more.
    return train("trainGoal", keeper, Player::Attribute::defense, toInt32(goals["goalDefense"].numberOr(0)))
        .then(this,
              [this, page] {
                  // No tap can land on the page while it moves to the second player. Touch returns
                  // even if the movement fails.
                  page->setTouchable(false);
                  return page->centerOn(striker).always(this, [page] { page->setTouchable(true); });
              })
        .then(this,
              [this, goal = toInt32(goals["strikerAttack"].numberOr(0))] {
                  return train("trainStriker", striker, Player::Attribute::attack, goal);
              })
        .always(this, [page] { page->setScrollingEnabled(true); });
}

Promise<> CTutorial::train(const std::string& id, int index, Player::Attribute attribute, int goal)
{
    const auto page = cmain_.cui->getView<VTraining>();
    const auto row = page->getItem(index);
    if (!row)
        return resolved();
    // The same index picks the row on the page and the player in the team, so both must keep the
    // same order.
    const Player& player = *cmain_.gxmember().team->players.at(static_cast<std::size_t>(index));
    const bool attack = attribute == Player::Attribute::attack;
    // With a goal of 30 and a rating of 27, the text gets 3. The rating is read afresh in each
    // round, so a gain of 1 makes it 2 next time.
    const int missing = goal - (attack ? player.attack : player.defense);
    // Ends as fulfilled, not rejected, so that the lesson goes on to its next stage when the
    // points are short.
    if (missing <= 0 || player.trainingCost() > ccity_->city->trainingPoints())
        return resolved();

    // Without the catcher, the one tap both works the button and reaches the page.
    const auto area = attack ? row->attackArea() : row->defenseArea();
    return show(id, {.textParams = Record{{"n", missing}},
                     .target = {area.begin(), area.end()},
                     .trigger = Options::Object(page),
                     .noTouchCatcher = true,
                     .characterLeft = true})
        .then(this, nextTick)
        .then(this, [=, this] { return train(id, index, attribute, goal); });
}

} // namespace fc::game
