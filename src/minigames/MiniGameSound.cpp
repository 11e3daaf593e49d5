/*
 * Applies the stored switches to the two sound groups, plays effects through one of them, and
 * turns taps into clicks. The groups hold the state in force and the store what was saved: mute()
 * touches only the groups, and unmute() reads the store again. The master volume is a separate
 * path with its own counter. initDisplay() needs the display's root, so it has to wait until that
 * exists.
 */
#include "minigames/MiniGameSound.h"

#include "foundation/utils/LocalData.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameDisplay.h"
#include "minigames/assets/MiniGameAssets.h"
#include "minigames/view/VMiniGameDisplayRoot.h"
#include "platform/runtime/Audio.h"
#include "platform/scene/input/Touch.h"
#include "ui/controls/Button.h"
#include "ui/listeners/TouchListener.h"

#include <algorithm>

namespace fc::minigames {
namespace {

// Reduces the three forms of a playable to one effect. A bare name keeps the defaults for start,
// loops and volume, and a list picks one of its variations.
std::optional<sound::SoundEffect> effectOf(const sound::Playable& playable)
{
    if (const auto* name = std::get_if<std::string>(&playable))
        return sound::SoundEffect{.name = *name};
    if (const auto* list = std::get_if<sound::SoundEffectList>(&playable))
        return list->pick();
    return std::get<sound::SoundEffect>(playable);
}

} // namespace

MiniGameSound::MiniGameSound(MiniGame& game)
    : MiniGameController(game), fx(*game.assets), bg(*game.assets), store_(std::make_shared<LocalData>("sounds"))
{}

MiniGameSound::~MiniGameSound() = default;

void MiniGameSound::init()
{
    fx.setEnabled(isStoredOn("fx"));
    bg.setEnabled(isStoredOn("bg"));
    // Writing back at once puts both keys into the store, even on a first run.
    storeSwitches();
}

void MiniGameSound::initDisplay()
{
    touchListener_ = std::make_unique<ui::TouchListener>(game.display->root.get());
    touchListener_->click = {this, [this] { onTap(); }};
    registerClickClass<ui::Button>();
}

void MiniGameSound::dispose()
{
    mute();
    // The volume outlives this controller: a reboot in the background must not leave the next game silent.
    while (silenceCount_ > 0)
        unsilence();
    MiniGameController::dispose();
}

void MiniGameSound::onTap()
{
    // Only the first touch counts. The walk goes up from its target, so a tap on a label inside a
    // button matches the button, and it ends at the first match, so nested controls click once.
    const auto& touches = touchListener_->touches();
    const scene::DisplayObject* target = touches.empty() ? nullptr : touches.front()->target();
    for (const auto* object = target; object; object = object->parent())
        if (std::ranges::any_of(clickClasses_, [object](auto matches) { return matches(*object); }))
            return playClick();
}

void MiniGameSound::setFxEnabled(bool enabled)
{
    setEnabled(fx, signalFxChanged, enabled);
}

void MiniGameSound::setBgEnabled(bool enabled)
{
    setEnabled(bg, signalBgChanged, enabled);
}

void MiniGameSound::setEnabled(sound::SoundGroup& group, Signal<bool>& signalChanged, bool enabled)
{
    if (group.enabled() == enabled)
        return;
    // The group changes first because storeSwitches() reads the groups. Listeners are called last
    // and find the new state both in force and stored.
    group.setEnabled(enabled);
    storeSwitches();
    signalChanged.dispatch(enabled);
}

bool MiniGameSound::isStoredOn(std::string_view key) const
{
    // Only a stored false means off, so a key that was never written leaves its group on.
    return store_->data[key] != Value(false);
}

void MiniGameSound::storeSwitches()
{
    store_->data.set("fx", fx.enabled());
    store_->data.set("bg", bg.enabled());
    store_->save();
}

void MiniGameSound::mute()
{
    fx.setEnabled(false);
    bg.setEnabled(false);
}

void MiniGameSound::unmute()
{
    mute();
    fx.setEnabled(isStoredOn("fx"));
    bg.setEnabled(isStoredOn("bg"));
    if (fx.enabled())
        signalFxChanged.dispatch(true);
    if (bg.enabled())
        signalBgChanged.dispatch(true);
}

void MiniGameSound::silence()
{
    ++silenceCount_;
    Audio::installed().setMasterVolume(0);
}

void MiniGameSound::unsilence()
{
    // After two calls of silence(), the first unsilence() leaves the count at 1 and the volume at
    // 0, and the second restores it. The floor of 0 keeps a surplus call from cancelling a later
    // silence().
    silenceCount_ = std::max(0, silenceCount_ - 1);
    if (silenceCount_ == 0)
        Audio::installed().setMasterVolume(1);
}

sound::SoundGroup::Channel MiniGameSound::playFx(const sound::Playable& sound)
{
    const auto effect = effectOf(sound);
    // An effect marked once is not started again while it is still playing.
    if (!effect || (effect->once && fx.isPlaying(effect->name)))
        return nullptr;
    return fx.play(effect->name, effect->startAt, effect->loops, effect->volume);
}

void MiniGameSound::stopFx(const sound::Playable& sound)
{
    if (const auto effect = effectOf(sound))
        fx.stop(effect->name);
}

std::vector<std::string> MiniGameSound::getFiles(const std::vector<sound::Playable>& sounds)
{
    std::vector<std::string> names;
    for (const auto& playable : sounds) {
        // A list adds the names of all its variations, since any of them may be picked later. The
        // other forms always yield an effect, so the result can be dereferenced unchecked.
        if (const auto* variations = std::get_if<sound::SoundEffectList>(&playable))
            std::ranges::transform(variations->list, std::back_inserter(names), &sound::SoundEffect::name);
        else
            names.push_back(effectOf(playable)->name);
    }
    return names;
}

} // namespace fc::minigames
