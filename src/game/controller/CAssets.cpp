/*
 * Loads the game's pictures, animations and sounds in stages, and hands out textures by name. The
 * interface's atlas comes first; the second atlas, the pages, the font, the city and its sounds
 * follow together. City and match each have a load and an unload, which must name the same assets.
 * Texture lookups in atlases go through getAtlasTexture(), but player() first tries a cache that
 * is filled once the match has loaded.
 */
#include "game/controller/CAssets.h"

#include "foundation/log/Log.h"
#include "foundation/utils/StringUtils.h"
#include "game/CMain.h"
#include "game/controller/CSounds.h"
#include "game/data/DataBuildings.h"
#include "minigames/boot/MiniGameBoot.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "platform/runtime/PixelFile.h"
#include "platform/scene/texture/TextureAtlas.h"

#include <fmt/format.h>

namespace fc::game {

namespace {

Log& logger = Log::named("game.CAssets");

constexpr const char* bluePlayers = "player_blue";
constexpr const char* redPlayers = "player_red";

// Starts all the loads before waiting for them, so they run side by side, and resolves when the
// last one is done.
Promise<> loadEach(CAssets& assets, const auto& sounds)
{
    std::vector<Promise<>> loads;
    for (const char* name : sounds)
        loads.push_back(assets.loadSound(name));
    return all(loads);
}

} // namespace

CAssets::CAssets(CMain& cmain) : MiniGameAssetsAnimated(cmain) {}

Promise<> CAssets::loadStart()
{
    return loadAtlas("ui");
}

Promise<> CAssets::loadGame()
{
    return all({loadAtlas("ui2"), loadAtlas("pages", {.scale = 0.5}), loadFont("oswald_40"), loadCity(), loadSounds()});
}

Promise<> CAssets::loadConnected()
{
    if (!MAP_ANIMATED || getAtlas("ui"))
        return resolved();
    // Cleared before the reboot and, being static, still false after it. The next boot therefore
    // passes the test above even if the atlas is missing again, which prevents an endless row of
    // reboots, and loadCity() leaves out map_anim.
    MAP_ANIMATED = false;
    logger.warn("reboot without map animation");
    game.booter->reboot();
    // Rejecting keeps the steps that wait for this one from going on in a game that is about to be
    // replaced.
    return rejectedWith(Err::REBOOTING);
}

Promise<> CAssets::loadCity()
{
    // A player waits for these at the start and after every match. As pixel files they open some ten times faster
    // than PNGs, and into their own memory: a PNG goes through a second copy of all its pixels on the way.
    const minigames::PictureOptions baked{.extension = std::string(PixelFile::extension)};
    std::vector<Promise<>> loads{loadAtlas("map", baked), loadAtlas("buildings_stadium", baked),
                                 loadAnimationOnAtlas(loadAtlas("buildings", baked), "anim/buildings", "anim/")};
    if (MAP_ANIMATED) {
        // One load shared by the three animations, so the atlas is requested once.
        const Promise<Atlas> atlas = loadAtlas("map_anim", baked);
        loads.push_back(loadAnimationOnAtlas(atlas, "anim/map"));
        loads.push_back(loadAnimationOnAtlas(atlas, "anim/sky"));
        loads.push_back(loadAnimationOnAtlas(atlas, "anim/helicopter", "helicopter/"));
    }
    return all(loads);
}

void CAssets::unloadCity()
{
    // These lists do not look at MAP_ANIMATED: without the animations, map_anim and its three are
    // named here though loadCity() did not load them. An asset added there has to be added here
    // too.
    for (const char* atlas : {"map", "map_anim", "buildings", "buildings_stadium"})
        unloadAtlas(atlas);
    for (const char* animation : {"anim/map", "anim/sky", "anim/helicopter", "anim/buildings"})
        unloadAnimation(animation, false);
}

Promise<> CAssets::loadMatch()
{
    // Pixel files, as for the city.
    const minigames::PictureOptions baked{.extension = std::string(PixelFile::extension)};
    return all({loadAtlas("stadium", baked), loadAtlas(bluePlayers, baked), loadAtlas(redPlayers, baked),
                loadMatchSounds()})
        .then(this, [this] { cachePlayerFrames(); });
}

void CAssets::unloadMatch()
{
    // Emptied along with the atlases, or player() would go on giving out pictures of atlases that
    // are unloaded.
    playerFrames_.clear();
    for (const char* atlas : {"stadium", bluePlayers, redPlayers})
        unloadAtlas(atlas);
    unloadMatchSounds();
}

Promise<> CAssets::loadSounds()
{
    return loadEach(*this, CSounds::citySounds);
}

Promise<> CAssets::loadMatchSounds()
{
    return loadEach(*this, CSounds::matchSounds);
}

void CAssets::unloadMatchSounds()
{
    for (const char* name : CSounds::matchSounds)
        unloadSound(name);
}

scene::Texture CAssets::getAtlasTexture(const std::string& atlas, const std::string& name) const
{
    Texture texture = MiniGameAssetsAnimated::getAtlasTexture(atlas, name);
    if (!texture)
        logger.warn("missing texture", atlas, name);
    return texture;
}

scene::Texture CAssets::textureEmpty() const
{
    return game.theme().textureEmpty;
}

scene::Texture CAssets::building(const std::string& type, int skin) const
{
    // The main building has an atlas of its own: skin 3 is "stadium_3" there, while skin 3 of
    // another type is that type followed by "_3" in the common atlas.
    if (type == DataBuildings::MAIN)
        return getAtlasTexture("buildings_stadium", fmt::format("stadium_{}", skin));
    return getAtlasTexture("buildings", fmt::format("{}_{}", type, skin));
}

scene::Texture CAssets::player(bool blue, std::string_view state, int orientation, int frame) const
{
    orientation = std::abs(orientation);
    // The map's transparent comparison finds a string_view without making a string of it. A
    // picture that is not in the cache takes the slower way below, which formats its name at each
    // call.
    if (const auto frames = playerFrames_.find(state); frames != playerFrames_.end())
        if (const auto kits = frames->second.find({orientation, frame}); kits != frames->second.end())
            return kits->second[blue];
    // For the state "run", orientation -2 and frame 5 this asks for "run/position_2/05".
    return getAtlasTexture(blue ? bluePlayers : redPlayers,
                           fmt::format("{}/position_{}/{:02}", state, orientation, frame));
}

// Needs both player atlases loaded, so loadMatch() calls it last. The names come from the blue
// atlas alone: one that the red atlas lacks is warned of here, and one that only the red has is
// left to the slower way in player().
void CAssets::cachePlayerFrames()
{
    for (const std::string& name : getAtlas(bluePlayers)->getNames()) {
        const auto parts = StringUtils::split(name, "/");
        if (parts.size() != 3)
            continue;
        const int orientation = toInt32(parseInt(StringUtils::replaceFirst(parts[1], "position_", "")));
        // "run/position_2/05" is stored under "run" and {2, 5}. Red must stay first: player() uses
        // `blue` as the index, so false is 0 and true is 1.
        playerFrames_[parts[0]][{orientation, toInt32(parseInt(parts[2]))}] = {getAtlasTexture(redPlayers, name),
                                                                               getAtlasTexture(bluePlayers, name)};
    }
}

} // namespace fc::game
