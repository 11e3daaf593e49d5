#pragma once

#include "game/view/common/VFlag.h"
#include "ui/text/Text.h"

namespace fc::game {

class Team;

/// The parts from which tables, fixtures and the bracket build a line about a club.
namespace TeamLabels {

/// Centred on a line of that height.
std::shared_ptr<VFlag> createFlag(CMain& cmain, double lineHeight);
/// Centred on a table's row, and a little taller than it.
std::shared_ptr<VFlag> createRowFlag(CMain& cmain, double rowHeight);
std::shared_ptr<ui::Text> createName(Theme& theme, double lineHeight, ui::HAlign align = ui::HAlign::left);
/// One line of text, which shrinks to fit.
std::shared_ptr<ui::Text> createCell(Theme& theme, ui::TextSettings settings, double width, double lineHeight,
                                     ui::HAlign align = ui::HAlign::center);

/// The player's own club stands out. One that is not known is a "?" under the default flag.
void show(const Team* team, VFlag& flag, ui::Text& name);

} // namespace TeamLabels

} // namespace fc::game
