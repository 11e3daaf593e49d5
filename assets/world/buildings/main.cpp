#include "baker/Job.h"
#include "world/buildings/Buildings.h"
#include "world/buildings/UpgradeBurst.h"

#include <fmt/format.h>
#include <future>

using namespace world;

namespace {

// The map zooms in to twice its size, and the build list shows its pictures nearly as large.
constexpr int kDensity = 2;

/// The picture of a building is as wide as its plot's diamond, whose centre is `halfDepth` above the bottom.
struct Plot {
    int width;
    int halfDepth;
};
constexpr Plot kOrdinaryPlot{156, 39};
constexpr Plot kStadiumPlot{604, 151};

Canvas picture(const Model& building, Plot plot)
{
    constexpr int kHeadroom = 500;
    // A shadow beyond the plot would be cut off by the picture's edge.
    const Sprite sprite(building, View{.groundShadow = 0}.denser(kDensity));
    const int width = plot.width * kDensity, height = (kHeadroom + plot.halfDepth) * kDensity;
    const Canvas frame = sprite.framed(width, height, {width / 2.0, kHeadroom * kDensity});
    const double top = std::floor(frame.inkBounds().y / kDensity) * kDensity;
    return frame.cropped({0, top, double(width), height - top});
}

void bakeStadiums(const Job& job)
{
    Atlas atlas(kDensity);
    for (int skin = 1; skin <= kSkins; ++skin)
        atlas.add(fmt::format("stadium_{}", skin), picture(buildings::stadium(skin), kStadiumPlot));
    atlas.save(job.pictures() / "buildings_stadium", SheetFormat::pixels);
}

void bakeBuildings(const Job& job)
{
    using namespace buildings;
    const std::map<std::string, Model (*)(int)> types{
        {"bank", bank}, {"guild", guildHall},         {"heal", clinic},         {"junior", academy},
        {"shop", shop}, {"strategy", strategyCentre}, {"recruiter", recruiter}, {"training", trainingCentre}};
    Atlas atlas(kDensity);
    for (const auto& [type, build] : types)
        for (int skin = 1; skin <= kSkins; ++skin)
            atlas.add(fmt::format("{}_{}", type, skin), picture(build(skin), kOrdinaryPlot));
    upgradeBurst(atlas, kDensity).save(job.pictures() / "anim/buildings.json");
    atlas.save(job.pictures() / "buildings", SheetFormat::pixels);
}

} // namespace

int main(int argc, char** argv)
{
    return run(argc, argv, [](const Job& job) {
        auto stadiums = std::async(std::launch::async, bakeStadiums, job);
        bakeBuildings(job);
        stadiums.get();
    });
}
