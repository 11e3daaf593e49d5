#pragma once

#include "ui/containers/Container.h"

namespace fc::minigames {

class MiniGame;
class MiniGameTheme;

/// The base of the framework's own views.
class VMiniGameView : public ui::Container {
public:
    explicit VMiniGameView(MiniGame& game);

    MiniGame& game;
    /// The theme at the time of construction. One that is replaced lives on until the game is disposed.
    MiniGameTheme& theme;
};

} // namespace fc::minigames
