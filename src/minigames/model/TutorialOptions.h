#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/Value.h"
#include "ui/Action.h"

#include <variant>

namespace fc::scene {
class DisplayObject;
}

namespace fc::minigames {

/// How one tutorial step is shown. What is left out comes from the tutorial controller's defaults.
struct TutorialOptions {
    using Object = std::shared_ptr<scene::DisplayObject>;
    /// An object, or a rectangle on the stage.
    using Area = std::variant<Object, Rect>;
    enum class Gesture { none, tap, button };

    /// When empty, the language text "tutorial.<id>" with `textParams`.
    std::string text;
    Value textParams;
    /// What the overlay frames. `targetFn` is asked for it when the step is shown.
    std::vector<Area> target;
    Callback<std::vector<Area>()> targetFn;
    /// What ends the step: a tap anywhere, the overlay's button, or a tap on an object, by default on the target. A
    /// target that is not one object stands as the trigger too, but nothing taps it: such a step is ended by its skip.
    std::variant<std::monostate, Gesture, Object, std::vector<Area>> trigger;
    Callback<Object()> triggerFn;
    /// Seconds before a gesture counts.
    std::optional<double> triggerDelay;
    /// Called before anything else.
    Callback<> onStart;
    /// Called once the step is on screen. A promise that it returns holds back the step's completion.
    ui::Action onShow;
    /// Whether all but the target is darkened.
    std::optional<bool> overlay;
    /// Either marks the step complete as soon as it is on screen.
    std::optional<bool> complete;
    std::optional<bool> completeRemote;
    /// How the player may skip a step that no gesture ends, and after how many seconds.
    std::optional<Gesture> skip;
    std::optional<double> skipDelay;
    /// Whether a step that has a trigger object can be skipped too.
    std::optional<bool> skipSecurity;
    std::optional<bool> skipAutoHide;
    /// The step ends with the outcome of the trigger button's action rather than with the tap.
    std::optional<bool> waitForPromise;
    /// The steps that must be complete before MiniGameTutorial::trigger() shows this one.
    std::vector<std::string> requirements;

    /// For the game's own overlay.
    bool noTouchCatcher = false;
    std::optional<bool> characterLeft;
    /// The text stands beside the arrow rather than above or below the zone, where it would cover what the target
    /// belongs to, such as the rest of a dialog.
    std::optional<bool> textBeside;
};

} // namespace fc::minigames
