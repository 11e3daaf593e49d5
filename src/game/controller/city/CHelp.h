#pragma once

#include "game/controller/city/CCityController.h"

#include <optional>

namespace fc::game {

class Building;

/// What a new player might do next in the city.
struct Advice {
    enum class Action { build, upgrade, wait, accelerate, wait5m };

    Action action = Action::wait;
    /// A sample of level 0 for `build`. Null for `wait5m`, and for `wait` when nothing can be upgraded.
    std::shared_ptr<Building> building;

    /// As in the language key "help.buildings.<name>", whose placeholders are `building`, `level` and `money`.
    const char* name() const;
};

/// Advises a new player.
class CHelp : public CCityController {
public:
    using CCityController::CCityController;

    std::optional<Advice> get() const;
    /// Takes the player to where the advice can be followed.
    void show(const Advice& advice);

private:
    Advice adviseIdleBuilder() const;
};

} // namespace fc::game
