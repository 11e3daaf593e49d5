/*
 * Collects pitch, boards, crowd and controls in one atlas of density kDensity, which is saved
 * after all four have added their pictures.
 */
#include "baker/Job.h"
#include "world/stadium/Stadium.h"

using namespace world;

int main(int argc, char** argv)
{
    return run(argc, argv, [](const Job& job) {
        Atlas atlas(stadium::kDensity);
        stadium::addPitch(atlas);
        stadium::addBoards(atlas);
        stadium::addCrowd(atlas);
        stadium::addControls(atlas);
        atlas.save(job.pictures() / "stadium", SheetFormat::pixels);
    });
}
