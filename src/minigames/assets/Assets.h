#pragma once

#include "minigames/assets/AssetCache.h"
#include "platform/scene/texture/Texture.h"
#include "sound/SoundLibrary.h"

namespace fc::inline runtime {
struct XmlElement;
}
namespace fc::inline foundation {
class AssetFolder;
}
namespace fc::scene {
class TextureAtlas;
}

namespace fc::minigames {

/// How a picture becomes a texture.
struct PictureOptions {
    /// Pixels for each design unit.
    double scale = 1;
    std::string extension = "png";
    bool mipMaps = false;
};

/// Atlases, textures, fonts, pictures and sounds by name, each loaded once from a folder. Asking for one that is not
/// loaded logs a warning and gives an empty value. Unloading a picture empties every texture made from it.
class Assets : public Lifetime, public sound::SoundLibrary {
public:
    using Atlas = std::shared_ptr<scene::TextureAtlas>;
    using Picture = std::shared_ptr<const Bitmap>;
    using Xml = std::shared_ptr<const XmlElement>;

    explicit Assets(std::shared_ptr<AssetFolder> folder, std::string definition = "SD");

    std::shared_ptr<AssetFolder> folder;
    /// Whether the pixels of atlases and textures are kept for getImage().
    bool cacheTextureBitmapDatas = false;

    /// The sub-folder of pictures and fonts.
    const std::string& definition() const { return definition_; }
    virtual void setDefinition(std::string definition) { definition_ = std::move(definition); }

    virtual Promise<Atlas> loadAtlas(const std::string& name, PictureOptions options = {});
    Atlas getAtlas(const std::string& name) const;
    /// Also tries the name followed by ".png".
    virtual scene::Texture getAtlasTexture(const std::string& atlas, const std::string& name) const;
    void unloadAtlas(const std::string& name);

    virtual Promise<scene::Texture> loadTexture(const std::string& name, PictureOptions options = {});
    scene::Texture getTexture(const std::string& name) const;
    /// Outside the assets folder, the name is the cache key itself.
    void unloadTexture(const std::string& name, bool inAssetsFolder = true);

    /// The name carries its extension; `extension` picks another decoder.
    Promise<Picture> loadImage(const std::string& name, const std::string& extension = {});
    Picture getImage(const std::string& name) const;
    void unloadImage(const std::string& name);

    /// Registers the font under its name, which the promise gives.
    Promise<std::string> loadFont(const std::string& fontName, PictureOptions options = {});
    Promise<Xml> loadFontXML(const std::string& fontName);
    virtual void registerFont(const scene::Texture& texture, const XmlElement& description, const std::string& name);

    Promise<std::shared_ptr<const Sound>> loadSound(const std::string& name) override;
    std::shared_ptr<const Sound> getSound(const std::string& name) const override;
    void unloadSound(const std::string& name);

    /// For a value that views share: it is unloaded when the last of them has unclaimed it.
    template <class T>
    T claim(T value)
    {
        cache_.claim(value);
        return value;
    }
    template <class T>
    void unclaim(const T& value)
    {
        cache_.unclaim(value);
    }

    /// Unloads everything and disposes of the folder, for good.
    Promise<> purge();

protected:
    virtual Promise<scene::Texture> uploadTexture(Picture picture, const PictureOptions& options);
    std::string imageKey(const std::string& name) const { return definition_ + "/" + name; }
    std::string fontKey(const std::string& name) const { return definition_ + "/fonts/" + name; }
    static std::string soundKey(const std::string& name) { return "sounds/" + name; }

    AssetCache cache_;

private:
    Promise<scene::Texture> loadPicture(const std::string& key, const PictureOptions& options);

    std::string definition_;
};

} // namespace fc::minigames
