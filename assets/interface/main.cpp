// Bakes the interface: the atlases "ui", "ui2" and "pages", and the splash screen.

#include "baker/Job.h"
#include "interface/Sections.h"

#include <future>

using namespace art;

namespace {

void bakeAtlas(const std::filesystem::path& stem, const std::vector<void (*)(Atlas&)>& sections)
{
    Atlas atlas;
    for (const auto addSection : sections)
        addSection(atlas);
    atlas.save(stem);
}

void bake(const Job& job)
{
    motifFolder = job.sources / "interface/svg";
    // The folder is set before this thread starts. The lambda holds `job` by reference, which
    // stays valid: even if a call below throws, the future's destructor waits for the thread.
    auto ui = std::async(std::launch::async, [&] {
        bakeAtlas(job.pictures() / "ui",
                  {addButtons, addPanels, addIcons, addEmblems, addPlayerCards, addFlags, addHalfPitch});
    });
    bakeAtlas(job.pictures() / "ui2", {addShop, addIllustrations, addTutorial});
    bakeAtlas(job.pictures() / "pages", {addPages});
    bakeSplash(job.bundle / "splash");
    // Waits for the thread and throws here whatever it threw.
    ui.get();
}

} // namespace

int main(int argc, char** argv)
{
    return run(argc, argv, bake);
}
