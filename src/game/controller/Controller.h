#pragma once

#include "foundation/promise/Promise.h"
#include "minigames/MiniGameController.h"

namespace fc::scene {
class Juggler;
}

namespace fc::game {

class CAssets;
class CMain;
class GXLang;

/// The base of the game's controllers and view-controllers.
class Controller : public minigames::MiniGameController {
public:
    explicit Controller(CMain& cmain);

    CMain& cmain;

protected:
    GXLang& lang() const;
    CAssets& assets() const;
    scene::Juggler& juggler() const;

    /// Refuses an action, and tells the player why with the text "error.<type>". To refuse in silence, return
    /// rejectedWith(type).
    Rejection error(const std::string& type, Record params = {}) const;
};

} // namespace fc::game
