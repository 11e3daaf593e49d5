/*
 * Serves files from the storage and fills the gaps through the fallback. When the stored file is
 * missing or fails to load, loadAndSave() fetches the bytes, writes them and reads them back
 * through loadUrl(), so that fresh and cached files are decoded in the same way.
 */
#include "foundation/loading/LocalSaveFolder.h"

#include "foundation/log/Log.h"
#include "foundation/utils/StringUtils.h"
#include "platform/runtime/Url.h"

namespace fc::inline foundation {

namespace {

Log& logger = Log::named("loading.LocalSaveFolder");

std::string cacheName(std::string uri)
{
    for (const char* dropped : {"http://", "https://", "%"})
        uri = StringUtils::replaceFirst(std::move(uri), dropped, "");
    for (const char* replaced : {"?", "&", "="})
        uri = StringUtils::replaceFirst(std::move(uri), replaced, "_");
    return uri;
}

} // namespace

LocalSaveFolder::LocalSaveFolder(Options given, std::shared_ptr<AssetFolder> fallback)
    : RemoteFolder(std::move(given), std::move(fallback))
{
    url.clear();
}

// The inherited cancel() looks loads up by this address too.
std::string LocalSaveFolder::fullUrl(const std::string& uri) const
{
    return Url::ofStorage(options.url + cacheName(versioned(uri)));
}

Promise<Asset> LocalSaveFolder::load(const std::string& uri, const std::string& extension)
{
    // This must name the same file as fullUrl(), by which it is read below.
    const auto file = Files::inside(Files::storage(options.url), cacheName(versioned(uri)));
    if (!file) {
        logger.warn("load url", uri, "leads out of the cache");
        return rejectedWith({Err::INVALID_DATA, uri});
    }
    // The cache's name for the file may have lost the question mark that ends its extension.
    const std::string format = extension.empty() ? getExtension(uri) : extension;
    if (!Files::exists(*file))
        return loadAndSave(uri, format);

    logger.debug("load url", uri, "on storage");
    // A redownload that fails is reported as CONTENT_NULL whatever the cause, while a failed first
    // download keeps its own error.
    return loadUrl(fullUrl(uri), format).otherwise(this, [this, uri, format] {
        logger.debug("load url", uri, "failed, redownload");
        return loadAndSave(uri, format).otherwise(this, [uri]() -> Asset {
            logger.debug("redownload url", uri, "failed");
            throw Err(CONTENT_NULL);
        });
    });
}

// Asks the fallback for "default" to get undecoded bytes, as the cache keeps the file as it came;
// `extension` counts only on reading back. The address is fixed before the download, so a version
// that changes meanwhile does not alter the name.
Promise<Asset> LocalSaveFolder::loadAndSave(const std::string& uri, const std::string& extension)
{
    logger.debug(fallback ? "loadAndSaveStorage url" : "load url", uri, fallback ? "" : "failed");
    if (!fallback)
        return rejectedWith(CONTENT_NULL);
    // The fallback puts the version into the name by itself.
    return fallback->load(uri, "default").then(this, [this, address = fullUrl(uri), extension](const Asset& download) {
        Files::write(Url::toFile(address), download.value.text());
        logger.debug("loadAndSaveStorage url", address, "save ok");
        return loadUrl(address, extension);
    });
}

} // namespace fc::inline foundation
