#pragma once

#include "minigames/assets/MiniGameAssetsAnimated.h"

#include <array>
#include <map>
#include <vector>

namespace fc::game {

class CMain;

/// What the game loads and when, and short ways to its textures. The city's assets and the match's take turns.
class CAssets : public minigames::MiniGameAssetsAnimated {
public:
    using Texture = scene::Texture;

    /// Whether the city has its animations. It outlives reboots.
    static inline bool MAP_ANIMATED = true;

    explicit CAssets(CMain& cmain);

    Promise<> loadStart() override;
    Promise<> loadGame() override;
    /// When the device has lost the interface's atlas, it reboots once with a lighter city.
    Promise<> loadConnected() override;

    Promise<> loadCity();
    Promise<> loadMatch();
    Promise<> loadSounds();
    Promise<> loadMatchSounds();
    void unloadCity();
    void unloadMatch();
    void unloadMatchSounds();

    /// Warns of a missing texture, and gives an empty one.
    Texture getAtlasTexture(const std::string& atlas, const std::string& name) const override;
    Texture textureEmpty() const;
    Texture ui(const std::string& name) const { return getAtlasTexture("ui", name); }
    Texture ui2(const std::string& name) const { return getAtlasTexture("ui2", name); }
    Texture page(const std::string& name) const { return getAtlasTexture("pages", name); }
    Texture map(const std::string& name) const { return getAtlasTexture("map", name); }
    Texture stadium(const std::string& name) const { return getAtlasTexture("stadium", name); }
    Texture building(const std::string& type, int skin) const;
    /// The sign of the orientation does not count: the view mirrors the picture.
    Texture player(bool blue, std::string_view state, int orientation, int frame) const;

private:
    /// By orientation and frame: the red picture and the blue.
    using PlayerFrames = std::map<std::pair<int, int>, std::array<Texture, 2>>;

    void cachePlayerFrames();

    /// By state. The match screen asks for every player's picture in every frame.
    std::map<std::string, PlayerFrames, std::less<>> playerFrames_;
};

} // namespace fc::game
