#pragma once

#include "minigames/MiniGameController.h"
#include "sound/SoundEffect.h"
#include "sound/SoundGroup.h"

namespace fc::inline foundation {
class LocalData;
}
namespace fc::scene {
class DisplayObject;
}
namespace fc::ui {
class TouchListener;
}

namespace fc::minigames {

/// Plays effects and background loops, which the player switches on and off separately, and clicks when a control is
/// tapped.
class MiniGameSound : public MiniGameController {
public:
    explicit MiniGameSound(MiniGame& game);
    ~MiniGameSound() override;

    sound::SoundGroup fx;
    sound::SoundGroup bg;
    Signal<bool> signalFxChanged;
    Signal<bool> signalBgChanged;

    /// Applies the stored switches.
    void init();
    /// Starts listening for taps.
    virtual void initDisplay();
    void dispose() override;

    /// A tap on a View, or inside one, plays the click.
    template <class View>
    void registerClickClass()
    {
        clickClasses_.push_back(
            [](const scene::DisplayObject& object) { return dynamic_cast<const View*>(&object) != nullptr; });
    }

    /// The player's switches, which are stored.
    bool fxEnabled() const { return fx.enabled(); }
    bool bgEnabled() const { return bg.enabled(); }
    void setFxEnabled(bool enabled);
    void setBgEnabled(bool enabled);

    /// Switches both groups off without storing that, and back to what is stored.
    void mute();
    void unmute();
    /// Turns the whole volume down while sounds play on. The calls nest.
    void silence();
    void unsilence();

    /// Null when nothing is played.
    sound::SoundGroup::Channel playFx(const sound::Playable& sound);
    void stopFx(const sound::Playable& sound);
    /// The names of the files behind the sounds.
    static std::vector<std::string> getFiles(const std::vector<sound::Playable>& sounds);

protected:
    virtual void playClick() {}

private:
    void onTap();
    void setEnabled(sound::SoundGroup& group, Signal<bool>& signalChanged, bool enabled);
    bool isStoredOn(std::string_view key) const;
    void storeSwitches();

    std::vector<bool (*)(const scene::DisplayObject&)> clickClasses_;
    std::unique_ptr<ui::TouchListener> touchListener_;
    std::shared_ptr<LocalData> store_;
    int silenceCount_ = 0;
};

} // namespace fc::minigames
