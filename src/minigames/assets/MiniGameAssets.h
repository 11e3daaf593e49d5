#pragma once

#include "minigames/assets/Assets.h"

namespace fc::minigames {

class MiniGame;

/// The game's assets: it adds the scale of each definition, versioned file names, languages, profile pictures, and the
/// three phases of the boot.
class MiniGameAssets : public Assets {
public:
    explicit MiniGameAssets(MiniGame& game, std::shared_ptr<AssetFolder> folder = {});

    MiniGame& game;

    /// Chooses the definition and the folder.
    void init();
    void setDefinition(std::string definition) override;
    /// Pixels for each design unit.
    double definitionScale() const { return definitionScale_; }

    /// The boot's phases: what the first dialogs need, what the game needs, and what depends on the member.
    virtual Promise<> loadStart() { return resolved(); }
    virtual Promise<> loadGame() { return resolved(); }
    virtual Promise<> loadConnected() { return resolved(); }

    /// Takes the host's tree of versions.
    void setVersions(const Value& versions);
    /// 0 for a file that the host does not list.
    unsigned getVersion(const std::string& uri) const;
    /// The file's name on the host: "SD/ui.png" at version 12 is "SD/ui_12.png".
    std::string formatUri(const std::string& uri) const;

    /// A JSON or AMF file.
    Promise<Value> load(const std::string& url);
    Promise<Value> loadLanguage(const std::string& code);
    Promise<scene::Texture> loadFacebookPicture(const std::string& id, const std::string& url, int size);

    Promise<Atlas> loadAtlas(const std::string& name, PictureOptions options = {}) override;
    Promise<scene::Texture> loadTexture(const std::string& name, PictureOptions options = {}) override;
    void registerFont(const scene::Texture& texture, const XmlElement& description, const std::string& name) override;

protected:
    virtual std::string getRecommendedDefinition() const { return "SD"; }
    virtual scene::Texture createFacebookTexture(const Picture& picture);
    /// Waits for the display.
    Promise<scene::Texture> uploadTexture(Picture picture, const PictureOptions& options) override;

private:
    std::map<std::string, unsigned> versions_;
    double definitionScale_ = 1;
};

} // namespace fc::minigames
