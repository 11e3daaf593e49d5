/*
 * Assembles the match scene and moves it on. The constructor lays the field, stands, boards,
 * canvas and goals in that order. setup() fills the canvas with the players and the ball, and
 * enterFrame() passes the elapsed time to the scenery and the sprites before it sorts the sprites
 * by depth.
 */
#include "game/view/match/stadium/VStadium.h"

#include "foundation/utils/MathUtils.h"
#include "game/model/match/Match.h"
#include "game/view/match/stadium/PitchPixels.h"
#include "game/view/match/stadium/VAds.h"
#include "game/view/match/stadium/VBall.h"
#include "game/view/match/stadium/VBench.h"
#include "game/view/match/stadium/VField.h"
#include "game/view/match/stadium/VGoal.h"
#include "game/view/match/stadium/VMatchPlayer.h"

namespace fc::game {

VStadium::VStadium(CMain& cmain) : VContainer3D(cmain)
{
    using MathUtils::PI_2;
    constexpr double right = pitchPixels::length;
    constexpr double near = pitchPixels::width;
    name = "stadium";

    field_ = add<VField>(cmain);
    field_->setPadding(300);

    // Each stand runs from its start along its own turned x axis. The first begins 700 left of the
    // pitch and is 1400 longer, so it ends 700 past the right. The second starts at the near end
    // and runs up to y = -200, and the third starts there and runs down.
    benches_ = {place(add<VBench>(cmain), {-700, -200}, right + 1400),
                place(add<VBench>(cmain, true), {-300, near + 200}, near + 400, -PI_2),
                place(add<VBench>(cmain, true), {right + 300, -200}, near + 400, PI_2)};
    benches_[1]->mirrorSpectators();

    ads_ = {place(add<VAds>(cmain), {-200, -100}, right + 400),
            place(add<VAds>(cmain), {-200, near + 200}, near + 300, -PI_2),
            place(add<VAds>(cmain), {right + 200, -100}, near + 300, PI_2)};

    canvas_ = add<VContainer3D>(cmain);
    canvas_->name = "canvas";
    addGoal(0, false);
    addGoal(right, true);
}

template <class Scenery>
std::shared_ptr<Scenery> VStadium::place(std::shared_ptr<Scenery> scenery, Point start, double length, double turn)
{
    scenery->setPosition(start.x, start.y);
    scenery->setRotation(turn);
    scenery->setW(length);
    return scenery;
}

void VStadium::addGoal(double x, bool mirrored)
{
    const auto goal = add<VGoal>(cmain);
    goal->setPosition(x, pitchPixels::width / 2);
    // The goal's origin is the middle of its mouth, so the flip leaves the mouth on the goal line.
    goal->setScaleX(mirrored ? -1 : 1);
}

void VStadium::setup(std::shared_ptr<Match> match)
{
    // The old sprites point into the old match, so they go before match_ lets go of it. Their
    // removal also takes their marks off the field.
    canvas_->removeChildren(true);
    match_ = std::move(match);
    for (const MatchPlayer& player : match_->players)
        canvas_->add<VMatchPlayer>(cmain, field_.get())->setup(player);
    canvas_->add<VBall>(cmain, field_.get())->setup(match_->ball);
    sortElements();
}

void VStadium::enterFrame(double elapsed)
{
    for (const auto& bench : benches_)
        bench->enterFrame(elapsed);
    for (const auto& board : ads_)
        board->enterFrame(elapsed);
    for (const auto& element : canvas_->children())
        static_cast<VMatchElement&>(*element).enterFrame(elapsed);
    // The sprites have just moved, so the order is settled last. A greater y is nearer and comes
    // later, in front of the others.
    sortElements();
}

void VStadium::sortElements()
{
    // Sprites less than a pixel apart keep their order, so that two players side by side do not flicker.
    canvas_->sortChildren([](const DisplayObject& a, const DisplayObject& b) { return b.y() - a.y() >= 1; });
}

} // namespace fc::game
