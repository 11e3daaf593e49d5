/*
 * Chooses the fonts in create() and gives the chosen system font its shadow in init(), which reads
 * the name that create() stored. The casts limit both to the game's own Theme; another theme gets
 * only the base's treatment.
 */
#include "game/view/theme/ThemeModifier.h"

#include "game/view/theme/Theme.h"
#include "platform/scene/text/Fonts.h"
#include "ui/text/FontUtils.h"

namespace fc::game {

scene::TextStyle ThemeModifier::textFieldStyle()
{
    return {scene::TextShadow{.offset = {1.4, 1.4}, .color = scene::black, .alpha = 1, .blur = 2, .strength = 2}};
}

void ThemeModifierDefault::create(minigames::MiniGameTheme& theme) const
{
    ThemeModifier::create(theme);
    if (auto* own = dynamic_cast<Theme*>(&theme)) {
        own->fontMain = "oswald_40";
        // The names are in order of preference.
        own->fontFallback = FontUtils::getFirstSupported({"Roboto", "Noto Sans", "Arial"});
    }
}

void ThemeModifierDefault::init(minigames::MiniGameTheme& theme) const
{
    ThemeModifier::init(theme);
    if (const auto* own = dynamic_cast<Theme*>(&theme))
        scene::Fonts::setSystemStyle(own->fontFallback, textFieldStyle());
}

} // namespace fc::game
