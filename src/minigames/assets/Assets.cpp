/*
 * Turns names into cache keys and loads a folder's files through one cache. Pictures pass from
 * loadPicture() to uploadTexture(), and fonts end in registerFont(); both of these are virtual, so
 * a subclass can change the step without touching the loading. Getters only read the cache, so the
 * matching load has to finish first. A purge empties the cache, then disposes of the folders.
 */
#include "minigames/assets/Assets.h"

#include "foundation/loading/AssetFolder.h"
#include "foundation/log/Log.h"
#include "platform/scene/text/BitmapFont.h"
#include "platform/scene/text/Fonts.h"
#include "platform/scene/texture/TextureAtlas.h"

namespace fc::minigames {
namespace {

/// Lets those who were waiting for an asset learn of the purge before the display goes.
constexpr double purgeDelay = 30;

std::string bitmapKey(const std::string& key)
{
    // A cache key holds one type, so pixels need a key apart from their texture: "SD/ui" for the
    // texture, "bitmap:SD/ui" for the pixels.
    return "bitmap:" + key;
}

/// Loads a file, which must decode as the kind that the field holds.
template <class T>
Promise<T> loadAs(T Asset::*field, AssetFolder& folder, const std::string& uri, const std::string& extension = {})
{
    return folder.load(uri, extension).then(Owner::forever(), [field, uri](const Asset& asset) {
        // A file of another kind leaves this field empty; it is reported here with its uri, so no
        // later step has to deal with a null pointer.
        if (!(asset.*field))
            throw Err(Err::INVALID_DATA, uri);
        return asset.*field;
    });
}

} // namespace

Assets::Assets(std::shared_ptr<AssetFolder> folder, std::string definition)
    : folder(std::move(folder)), definition_(std::move(definition))
{}

Promise<scene::Texture> Assets::loadPicture(const std::string& key, const PictureOptions& options)
{
    return loadAs(&Asset::bitmap, *folder, key + "." + options.extension)
        .then(this, [this, key, options](const Picture& picture) {
            // getImage("ui") finds these pixels by the name without extension, whereas
            // loadImage("ui.png") uses a key that includes it. unloadAtlas() and unloadTexture()
            // leave them cached; unloadImage() drops them.
            if (cacheTextureBitmapDatas)
                cache_.put(bitmapKey(key), picture);
            return uploadTexture(picture, options);
        });
}

Promise<scene::Texture> Assets::uploadTexture(Picture picture, const PictureOptions& options)
{
    return resolvedWith(scene::Texture::fromBitmap(std::move(picture), {options.scale, options.mipMaps}));
}

Promise<Assets::Atlas> Assets::loadAtlas(const std::string& name, PictureOptions options)
{
    // Atlases and textures share the key "SD/ui", so one name can serve only one of the two kinds.
    // The key is fixed here, and a later change of definition does not affect this load.
    const std::string key = imageKey(name);
    // Capturing by reference works because getOrLoad() runs the loader before it returns. The
    // continuations inside run later and therefore copy what they use.
    return cache_.getOrLoad<Atlas>(key, [&] {
        // Requested before the picture, so that both files load side by side; the atlas is built
        // once both are there.
        const auto regions = loadAs(&Asset::xml, *folder, key + ".xml");
        return loadPicture(key, options).then(this, [this, regions](const scene::Texture& texture) {
            return regions.then(
                this, [texture](const Xml& xml) { return std::make_shared<scene::TextureAtlas>(texture, *xml); });
        });
    });
}

Assets::Atlas Assets::getAtlas(const std::string& name) const
{
    // The key uses the current definition: after a switch from "SD" to "HD", this looks for
    // "HD/ui" and no longer finds "SD/ui".
    return cache_.get<Atlas>(imageKey(name));
}

scene::Texture Assets::getAtlasTexture(const std::string& atlas, const std::string& name) const
{
    const Atlas regions = getAtlas(atlas);
    if (!regions)
        return {};
    const scene::Texture texture = regions->getTexture(name);
    return texture ? texture : regions->getTexture(name + ".png");
}

void Assets::unloadAtlas(const std::string& name)
{
    cache_.drop(imageKey(name));
}

Promise<scene::Texture> Assets::loadTexture(const std::string& name, PictureOptions options)
{
    return cache_.getOrLoad<scene::Texture>(imageKey(name), [&] { return loadPicture(imageKey(name), options); });
}

scene::Texture Assets::getTexture(const std::string& name) const
{
    return cache_.get<scene::Texture>(imageKey(name));
}

void Assets::unloadTexture(const std::string& name, bool inAssetsFolder)
{
    // A bare key suits textures cached under keys of another form, such as "fb:42:100" for a
    // profile picture.
    cache_.drop(inAssetsFolder ? imageKey(name) : name);
}

Promise<Assets::Picture> Assets::loadImage(const std::string& name, const std::string& extension)
{
    return cache_.getOrLoad<Picture>(bitmapKey(imageKey(name)),
                                     [&] { return loadAs(&Asset::bitmap, *folder, imageKey(name), extension); });
}

Assets::Picture Assets::getImage(const std::string& name) const
{
    return cache_.get<Picture>(bitmapKey(imageKey(name)));
}

void Assets::unloadImage(const std::string& name)
{
    cache_.drop(bitmapKey(imageKey(name)));
}

Promise<std::string> Assets::loadFont(const std::string& fontName, PictureOptions options)
{
    const std::string key = fontKey(fontName);
    // The cached value is just the name, and the font itself lives in scene::Fonts. Dropping this
    // key therefore disposes of nothing, and claims on the name are ignored.
    return cache_.getOrLoad<std::string>(key, [&] {
        const auto description = loadAs(&Asset::xml, *folder, key + ".xml");
        return loadPicture(key, options).then(this, [this, description, fontName](const scene::Texture& texture) {
            return description.then(this, [this, texture, fontName](const Xml& xml) {
                registerFont(texture, *xml, fontName);
                return fontName;
            });
        });
    });
}

Promise<Assets::Xml> Assets::loadFontXML(const std::string& fontName)
{
    // The extension is part of this key, which keeps the description apart from the name that
    // loadFont() caches under "SD/fonts/" and the font's name.
    const std::string key = fontKey(fontName) + ".xml";
    return cache_.getOrLoad<Xml>(key, [&] { return loadAs(&Asset::xml, *folder, key); });
}

void Assets::registerFont(const scene::Texture& texture, const XmlElement& description, const std::string& name)
{
    scene::Fonts::registerBitmapFont(name, std::make_shared<scene::BitmapFont>(texture, description));
}

Promise<std::shared_ptr<const Sound>> Assets::loadSound(const std::string& name)
{
    return cache_.getOrLoad<std::shared_ptr<const Sound>>(
        soundKey(name), [&] { return loadAs(&Asset::sound, *folder, soundKey(name) + ".mp3"); });
}

std::shared_ptr<const Sound> Assets::getSound(const std::string& name) const
{
    return cache_.get<std::shared_ptr<const Sound>>(soundKey(name));
}

void Assets::unloadSound(const std::string& name)
{
    cache_.drop(soundKey(name));
}

Promise<> Assets::purge()
{
    Log::named("minigames.Assets").info("purge");
    // Goes first, so that those still waiting are cancelled with REBOOTING rather than with
    // whatever disposing of the folder would cause.
    cache_.dropAll(Err::REBOOTING);
    // Walks the whole chain of fallbacks. The next link is read after dispose(), which must
    // therefore leave `fallback` in place.
    for (AssetFolder* link = folder.get(); link; link = link->fallback.get())
        link->dispose();
    return delay(purgeDelay);
}

} // namespace fc::minigames
