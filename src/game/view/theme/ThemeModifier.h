#pragma once

#include "minigames/view/theme/MiniGameThemeModifier.h"
#include "platform/scene/text/TextFormat.h"

namespace fc::game {

class ThemeModifier : public minigames::MiniGameThemeModifier {
public:
    using MiniGameThemeModifier::MiniGameThemeModifier;

protected:
    /// Gives text in a system font a shadow like that of the main font.
    static scene::TextStyle textFieldStyle();
};

/// Chooses the fonts, for every language.
class ThemeModifierDefault : public ThemeModifier {
public:
    ThemeModifierDefault() : ThemeModifier({"default"}) {}

    void create(minigames::MiniGameTheme& theme) const override;
    void init(minigames::MiniGameTheme& theme) const override;
};

} // namespace fc::game
