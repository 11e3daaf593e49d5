#pragma once

#include "world/common/Props.h"

// The signs by which each type of building is known. Each stands on the origin, faces +y and is some 16 units tall.
namespace world::emblems {

Model shirt();
Model coin();
Model cross();
Model dumbbell();
Model ball();
Model magnifier();
Model tacticsBoard();
Model shield();
Model star();

} // namespace world::emblems
