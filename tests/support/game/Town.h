#pragma once

#include "game/view/city/VCity.h"
#include "game/viewcontroller/VCUI.h"
#include "game/viewcontroller/city/VCCity.h"
#include "support/game/Journey.h"

namespace fc::test {

/// A journey through the city screen.
class Town : public Journey {
public:
    game::VCCity& vccity() { return *cmain().vccity; }
    game::VCity& map() { return *vccity().vcity; }

    /// Leaves the page that the game opens on.
    void showCity();
    /// Gives the club every building that it can ever have, none above the stadium's level, and restarts the game.
    void fillTown(int stadiumLevel);
};

} // namespace fc::test
