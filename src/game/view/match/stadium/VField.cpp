/*
 * Lays tiled grass under two mirrored halves of the pitch markings and takes the pitch as its own
 * size, which setPadding() then extends on all sides for the grass alone.
 */
#include "game/view/match/stadium/VField.h"

#include "game/controller/CAssets.h"
#include "game/view/match/stadium/PitchPixels.h"
#include "platform/scene/Image.h"

namespace fc::game {

VField::VField(CMain& cmain) : VContainer3D(cmain)
{
    grass_ = add<scene::Image>(assets().stadium("grass"));
    grass_->setTileGrid(Rect{});

    for (const bool mirrored : {false, true}) {
        const auto lines = add<scene::Image>(assets().stadium("field_half"));
        lines->setNaturalSize(pitchPixels::length / 2, pitchPixels::width);
        // Flipped, a half runs leftwards from its x, so it starts at the far goal line.
        lines->setScaleX(mirrored ? -1 : 1);
        lines->setX(mirrored ? pitchPixels::length : 0);
    }
    resize(pitchPixels::length, pitchPixels::width);
    setPadding(0);
}

void VField::setPadding(int padding)
{
    grass_->setPosition(-padding, -padding);
    grass_->setNaturalSize(w() + 2 * padding, h() + 2 * padding);
}

} // namespace fc::game
