/*
 * Animates what flies over the map: flocks of birds at random, and a helicopter on request. The
 * helicopter enters from the left, waits in the middle with its tooltip, and leaves to the right.
 * helicopter_ holds only the one that can still be clicked; a leaving one lives on as a child
 * until its flight ends.
 */
#include "game/view/city/VSky.h"

#include "foundation/log/Log.h"
#include "foundation/utils/MathUtils.h"
#include "game/controller/CAssets.h"
#include "game/controller/GXLang.h"
#include "game/view/city/VHelicopter.h"
#include "game/view/city/VTooltip.h"
#include "platform/runtime/tween/Tween.h"
#include "platform/scene/skeleton/Skeleton.h"

namespace fc::game {
namespace {

constexpr int secondsPerFlock = 20;
constexpr double flightTime = 6;
/// How far beyond the map's edge a flight begins and ends.
constexpr double offMap = 100;

} // namespace

VSky::VSky(CMain& cmain) : VContainer(cmain)
{
    const auto data = assets().getAnimation("anim/sky");
    if (!data)
        return;
    birds_ = add<scene::Skeleton>(data);
    birds_->name = "birds";
    birds_->setTouchable(false);
    birds_->setPosition(1024, 819);
    juggler().add(birds_);
    // Started only when the skeleton exists, since launchBirds() uses birds_ unchecked.
    juggler().repeatCall(this, 1, [this] { launchBirds(); });
}

void VSky::launchBirds()
{
    // One chance in 20 each second makes a flock every 20 seconds on average, if the last has
    // gone.
    if (MathUtils::randomInt(0, secondsPerFlock - 1) == 0 && birds_->isTrackFree(0))
        birds_->setAnimation(0, "birds", false);
}

void VSky::showHelicopter(Callback<> clickFn)
{
    hideHelicopter();
    const auto data = assets().getAnimation("anim/helicopter");
    if (!data) {
        Log::named("game.VSky").warn("showHelicopter failed");
        return;
    }
    helicopter_ = add<VHelicopter>(cmain, data);
    helicopter_->clickFn = std::move(clickFn);
    helicopter_->setPosition(-offMap, approachY());
    // The tooltip is reached through helicopter_ on arrival, so hideHelicopter(), which empties
    // that field, must also kill this tween.
    Tween::to(flightTime, prop::position(*helicopter_, w() / 2, h() / 2),
              {.onComplete = {this, [this] { helicopter_->tooltip->show(lang().t("lib.general.free")); }}});
}

void VSky::hideHelicopter(bool drop)
{
    // Emptying the field first makes a second call return at once, and lets showHelicopter() add a
    // new one while this one leaves.
    const auto leaving = std::exchange(helicopter_, nullptr);
    if (!leaving)
        return;
    Tween::killTweensOf(*leaving);
    leaving->setTouchable(false);
    leaving->setUseHandCursor(false);
    leaving->tooltip->hide();
    if (drop)
        leaving->drop().then(leaving.get(), [this, &helicopter = *leaving] { flyAway(helicopter); });
    else
        flyAway(*leaving);
}

void VSky::flyAway(VHelicopter& helicopter) const
{
    // The flight ends 100 beyond the right edge, and only there is the helicopter removed.
    Tween::to(
        flightTime, prop::position(helicopter, w() + offMap, approachY()),
        {.ease = Ease::sineIn, .onComplete = {&helicopter, [&helicopter] { helicopter.removeFromParent(true); }}});
}

void VSky::dispose()
{
    if (birds_)
        juggler().remove(*birds_);
    VContainer::dispose();
}

} // namespace fc::game
