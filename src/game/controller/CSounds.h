#pragma once

#include "game/model/match/MatchEvents.h"
#include "minigames/MiniGameSound.h"

namespace fc::game {

/// The game's sounds. CMain registers the views that click when they are tapped.
class CSounds : public minigames::MiniGameSound {
public:
    static constexpr const char* SOUND_CLICK = "click_1";
    static constexpr const char* SOUND_MONEY = "money_1";
    static constexpr const char* SOUND_WHOOSH = "whoosh_1";
    static constexpr const char* SOUND_NOTIFICATION = "notification_1";
    static constexpr const char* SOUND_ACHIEVEMENT = "achievement_1";
    static constexpr const char* SOUND_NEIGHBORHOOD = "neighborhood_1";
    static constexpr const char* SOUND_MATCH_START = "match_start_1";
    static constexpr const char* SOUND_MATCH_END = "match_end_1";
    static constexpr const char* SOUND_MATCH_KICK = "match_kick_1";
    static constexpr const char* SOUND_MATCH_SUCCESS = "match_success_1";
    static constexpr const char* SOUND_MATCH_FAIL = "match_fail_1";
    static constexpr const char* SOUND_MATCH_CROWD = "match_crowd_1";

    static constexpr std::array citySounds{SOUND_CLICK,        SOUND_MONEY,       SOUND_WHOOSH,
                                           SOUND_NOTIFICATION, SOUND_ACHIEVEMENT, SOUND_NEIGHBORHOOD};
    static constexpr std::array matchSounds{SOUND_MATCH_START,   SOUND_MATCH_END,  SOUND_MATCH_KICK,
                                            SOUND_MATCH_SUCCESS, SOUND_MATCH_FAIL, SOUND_MATCH_CROWD};

    explicit CSounds(minigames::MiniGame& game);

    void playClick() override { play(SOUND_CLICK); }
    void playNotification() { play(SOUND_NOTIFICATION); }
    void playMoney() { play(SOUND_MONEY); }
    void playWhoosh() { play(SOUND_WHOOSH); }
    void playAchievement() { play(SOUND_ACHIEVEMENT); }

    // None of these starts a sound that is playing already. The screen on show wants its loop until it stops it, and
    // hears it again when its group is switched back on.
    void playNeighborhoodLoop() { loop(bg, neighborhood_, SOUND_NEIGHBORHOOD); }
    void playCrowdLoop() { loop(fx, crowd_, SOUND_MATCH_CROWD); }
    void playMatchSound(SoundEvent event);

    void stopNeighborhoodLoop() { stop(bg, neighborhood_, SOUND_NEIGHBORHOOD); }
    void stopCrowdLoop() { stop(fx, crowd_, SOUND_MATCH_CROWD); }

private:
    /// Whether the screen on show wants that loop.
    bool neighborhood_ = false;
    bool crowd_ = false;

    void play(const std::string& name);
    static void loop(sound::SoundGroup& group, bool& wanted, const std::string& name);
    static void stop(sound::SoundGroup& group, bool& wanted, const std::string& name);
    /// A group switched off stopped its loops, and one started since plays in silence.
    static void resume(sound::SoundGroup& group, bool wanted, const std::string& name);
};

} // namespace fc::game
