#pragma once

namespace fc::scene {
class Juggler;
}

namespace fc::game {

class CAssets;
class CMain;
class GXLang;
class Theme;

/// What every view of the game reaches through the game root.
class ViewContext {
public:
    explicit ViewContext(CMain& cmain) : cmain(cmain) {}

    GXLang& lang() const;
    Theme& theme() const;
    CAssets& assets() const;
    /// The clock of the display's frames.
    scene::Juggler& juggler() const;

    CMain& cmain;
};

} // namespace fc::game
