#pragma once

#include "interface/Kit.h"

// Each function adds one section of the interface to an atlas. Sizes follow from the layouts of the screens.
namespace art {

// "ui"
void addButtons(Atlas& atlas);
void addPanels(Atlas& atlas);
void addIcons(Atlas& atlas);
void addEmblems(Atlas& atlas);
void addPlayerCards(Atlas& atlas);
void addFlags(Atlas& atlas);
void addHalfPitch(Atlas& atlas);

// "ui2"
void addShop(Atlas& atlas);
void addIllustrations(Atlas& atlas);
void addTutorial(Atlas& atlas);

// "pages"
void addPages(Atlas& atlas);

void bakeSplash(const std::filesystem::path& folder);

} // namespace art
