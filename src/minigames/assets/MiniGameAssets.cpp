/*
 * Fits the asset loader to one game, with versioned file names, a scale for each definition, and
 * uploads that wait for the display. init() replaces any folder given to the constructor, so it
 * belongs before setVersions(), which hands the versions to the folder of that moment. The
 * overridden loaders adjust their arguments and leave the work to Assets.
 */
#include "minigames/assets/MiniGameAssets.h"

#include "foundation/loading/RemoteFolder.h"
#include "foundation/log/Log.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameDisplay.h"
#include "minigames/MiniGameTesting.h"
#include "minigames/assets/BitmapFontUtils.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/config/ConfigAPI.h"
#include "multiplatform/facebook/FacebookAPI.h"

#include <fmt/format.h>

namespace fc::minigames {
namespace {

Log& logger = Log::named("minigames.MiniGameAssets");

} // namespace

MiniGameAssets::MiniGameAssets(MiniGame& game, std::shared_ptr<AssetFolder> folder)
    : Assets(std::move(folder)), game(game)
{}

void MiniGameAssets::init()
{
    // A definition set for testing wins over the recommended one. The call also sets the scale
    // that later loads use.
    setDefinition(MiniGameTesting::ASSETS_DEFINITION.value_or(getRecommendedDefinition()));
    folder = game.options.assetsCustomFolder;
    if (!folder) {
        folder = std::make_shared<RemoteFolder>(
            AssetFolder::Options{.url = game.config["staticUrl"].textOr(),
                                 .formatUri = {this, [this](const std::string& uri) { return formatUri(uri); }}});
    }
}

void MiniGameAssets::setDefinition(std::string definition)
{
    // Any name other than "LD" and "HD" gets scale 1.
    definitionScale_ = definition == "LD" ? 0.5 : definition == "HD" ? 2 : 1;
    Assets::setDefinition(std::move(definition));
}

void MiniGameAssets::setVersions(const Value& versions)
{
    logger.debug("setVersions:", versions);
    versions_ = AssetFolder::flattenVersions(versions);
    folder->setVersions(versions);
}

unsigned MiniGameAssets::getVersion(const std::string& uri) const
{
    // The host's paths start with "assets/" and the loader's do not: "SD/ui.png" is looked up as
    // "assets/SD/ui.png".
    const auto version = versions_.find("assets/" + uri);
    return version != versions_.end() ? version->second : 0;
}

std::string MiniGameAssets::formatUri(const std::string& uri) const
{
    const unsigned version = getVersion(uri);
    return version > 0 ? multiplatform::ConfigAPI::formatUriWithVersion(uri, version) : uri;
}

Promise<Value> MiniGameAssets::load(const std::string& url)
{
    // The url itself is the key, without a definition, so a language file stays cached under the
    // same key when the definition changes.
    return cache_.getOrLoad<Value>(
        url, [&] { return folder->load(url).then(this, [](const Asset& asset) { return asset.value; }); });
}

Promise<Value> MiniGameAssets::loadLanguage(const std::string& code)
{
    return load("lang/" + code + ".json");
}

Promise<scene::Texture> MiniGameAssets::loadFacebookPicture(const std::string& id, const std::string& url, int size)
{
    // The url is not in the key: a second request for the same id and size shares the first
    // picture, even with another url.
    return cache_.getOrLoad<scene::Texture>(fmt::format("fb:{}:{}", id, size), [&] {
        return game.external.facebook()->loadPicture(id, url, size).then(this, [this](const Picture& picture) {
            return createFacebookTexture(picture);
        });
    });
}

scene::Texture MiniGameAssets::createFacebookTexture(const Picture& picture)
{
    return scene::Texture::fromBitmap(picture);
}

Promise<Assets::Atlas> MiniGameAssets::loadAtlas(const std::string& name, PictureOptions options)
{
    // At scale 1, "HD" gives 2 pixels for each design unit, so a picture 200 pixels wide covers
    // 100 units.
    options.scale *= definitionScale_;
    return Assets::loadAtlas(name, std::move(options));
}

Promise<scene::Texture> MiniGameAssets::loadTexture(const std::string& name, PictureOptions options)
{
    options.scale *= definitionScale_;
    return Assets::loadTexture(name, std::move(options));
}

void MiniGameAssets::registerFont(const scene::Texture& texture, const XmlElement& description, const std::string& name)
{
    // loadFont() is not overridden, so the font's texture keeps the scale of its options and the
    // definition acts on the description instead: in "LD", a lineHeight of 15 becomes 7.
    Assets::registerFont(texture, BitmapFontUtils::scaleFontXML(description, definitionScale_), name);
}

Promise<scene::Texture> MiniGameAssets::uploadTexture(Picture picture, const PictureOptions& options)
{
    // The picture and options are copied into the continuation, because the display may be ready
    // long after the caller's references are gone.
    return game.display->promise().then(this,
                                        [this, picture, options] { return Assets::uploadTexture(picture, options); });
}

} // namespace fc::minigames
