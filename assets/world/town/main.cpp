/*
 * Bakes the pictures of the town map in two passes that share one scenery. The first paints the
 * ground, then the scenery over it, and packs the result with the sky and the distance. The second
 * writes three animation files and packs the atlas they fill.
 */
#include "baker/Job.h"
#include "world/town/Landscape.h"
#include "world/town/Life.h"

using namespace world;
using namespace world::town;

namespace {

void bakeLayers(const Job& job, const Scenery& scenery)
{
    Canvas map(kMapWidth, kMapHeight);
    paintGround(map);
    scenery.paint(map);

    Atlas atlas;
    atlas.add("sky", sky());
    atlas.add("mid", distance());
    atlas.add("front", map.cropped({0, kFrontTop, kMapWidth, kMapHeight - kFrontTop}));
    atlas.save(job.pictures() / "map", SheetFormat::pixels);
}

void bakeSkeletons(const Job& job, const Scenery& scenery)
{
    const auto folder = job.pictures() / "anim";
    Atlas atlas;
    mapSkeleton(atlas, scenery).save(folder / "map.json");
    skySkeleton(atlas).save(folder / "sky.json");
    addHelicopter(atlas);
    writeFile(folder / "helicopter.json", readFile(job.sources / "world/town/helicopter.json"));
    // Saved last, once the helicopter's pictures are in too.
    atlas.save(job.pictures() / "map_anim", SheetFormat::pixels);
}

} // namespace

int main(int argc, char** argv)
{
    return run(argc, argv, [](const Job& job) {
        const Scenery scenery;
        bakeLayers(job, scenery);
        bakeSkeletons(job, scenery);
    });
}
