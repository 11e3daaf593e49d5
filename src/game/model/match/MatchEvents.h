#pragma once

#include <array>
#include <memory>
#include <string_view>

namespace fc::game {

struct Player;

enum class SoundEvent { start, end, kick, success, fail };

/// The name by which the sound controller plays it.
constexpr std::string_view nameOf(SoundEvent sound)
{
    constexpr std::array<std::string_view, 5> names{"start", "end", "kick", "success", "fail"};
    return names[static_cast<std::size_t>(sound)];
}

/// A recorded fact of a match. Its time is in seconds of the 90-minute clock.
struct Event {
    enum class Type { goal };

    Type type;
    double time;
    /// The side of the player, which for an own goal is the side that conceded it.
    bool dom;
    std::shared_ptr<Player> player;
};

/// A line of commentary. Its time is in seconds of the 90-minute clock.
struct Comment {
    enum class Type { pass, dribble, tackle, kick, block, goal, corner, offside, throwin };

    Type type;
    double time;
    std::shared_ptr<Player> player;
    std::shared_ptr<Player> player2;
};

} // namespace fc::game
