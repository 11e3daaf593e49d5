#pragma once

#include "world/buildings/Site.h"

// Each type keeps its colour, its sign and its outline through all ten skins, and gains something with every one.
namespace world::buildings {

Model shop(int skin);
Model bank(int skin);
Model clinic(int skin);
Model recruiter(int skin);
Model trainingCentre(int skin);
Model academy(int skin);
Model strategyCentre(int skin);
Model guildHall(int skin);
Model stadium(int skin);

} // namespace world::buildings
