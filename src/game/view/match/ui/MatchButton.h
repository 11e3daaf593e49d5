#pragma once

#include "game/view/theme/Theme.h"
#include "ui/controls/Button.h"

namespace fc::game {

/// A button of the match screen. Its label is in the game's own font in every language.
inline std::shared_ptr<ui::Button> createMatchButton(Theme& theme, std::string name, std::string label, Point size)
{
    auto button = theme.createButton();
    button->name = std::move(name);
    button->addLabel(theme.createText(theme.textSettingsBitmap));
    button->setTextLabel(std::move(label));
    button->resize(size.x, size.y);
    return button;
}

} // namespace fc::game
