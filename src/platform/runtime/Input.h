#pragma once

#include "platform/runtime/Geometry.h"

#include <string>
#include <variant>

// What the window reports of the mouse, the fingers and the keyboard. Positions are device pixels.
namespace fc::inline runtime {

/// Key codes. A letter or a digit has the code of its capital: 'A', '7'.
namespace Key {
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int shift = 16;
inline constexpr int control = 17;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int pageUp = 33;
inline constexpr int pageDown = 34;
inline constexpr int end = 35;
inline constexpr int home = 36;
inline constexpr int left = 37;
inline constexpr int up = 38;
inline constexpr int right = 39;
inline constexpr int down = 40;
inline constexpr int del = 46;
inline constexpr int f1 = 112;
inline constexpr int back = 16777238;
} // namespace Key

enum class MouseButton { left, middle, right };

struct PointerInput {
    enum class Action { move, press, release, leave };
    /// Fingers count from 1.
    static constexpr int mouse = 0;

    Action action = Action::move;
    Point position;
    int id = mouse;
    MouseButton button = MouseButton::left;
};

struct WheelInput {
    Point position;
    /// Positive away from the player.
    double notches = 0;
};

struct KeyInput {
    int keyCode = 0;
    bool pressed = true;
    bool shift = false;
    bool control = false;
    bool alt = false;
};

/// Characters as typed, after the keyboard layout and any input method.
struct TextInput {
    std::string text;
};

using WindowInput = std::variant<PointerInput, WheelInput, KeyInput, TextInput>;

} // namespace fc::inline runtime
