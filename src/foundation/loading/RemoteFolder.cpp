/*
 * Downloads and decodes files, with one entry in pending_ for each full address on its way.
 * loadUrl() adds the entry and queues the download; the bytes go on to decode(), errors and
 * time-outs to fail(). Every end but dispose() passes through take(), which removes the entry
 * before the promise is settled.
 */
#include "foundation/loading/RemoteFolder.h"

#include "foundation/log/Log.h"
#include "platform/runtime/DownloadQueue.h"
#include "platform/runtime/Loop.h"

namespace fc::inline foundation {

namespace {

Log& logger = Log::named("loading.RemoteFolder");

} // namespace

RemoteFolder::RemoteFolder(Options given, std::shared_ptr<AssetFolder> fallback)
    : AssetFolder(std::move(given), std::move(fallback)),
      timeout(options.timeout),
      formats_(options.formats),
      queue_(std::make_unique<DownloadQueue>(options.maxConnections, options.retry))
{
    // merge() keeps the keys already present, so a format from the options wins over the default
    // for its extension.
    formats_.merge(defaultAssetFormats());
}

RemoteFolder::~RemoteFolder() = default;

std::string RemoteFolder::versioned(const std::string& uri) const
{
    return options.formatUri ? options.formatUri(uri) : uri;
}

std::string RemoteFolder::fullUrl(const std::string& uri) const
{
    const std::string address = url + versioned(uri) + options.suffix;
    return options.formatUrl ? options.formatUrl(address) : address;
}

Promise<Asset> RemoteFolder::load(const std::string& uri, const std::string& extension)
{
    return loadUrl(fullUrl(uri), extension);
}

Promise<Asset> RemoteFolder::loadOrFallBack(bool exists, const std::string& uri, const std::string& extension)
{
    logger.debug("load url:", url + uri, exists ? "exists" : fallback ? "fallback" : "failed");
    // The qualified call avoids the virtual load(), which in LocalFolder would lead back here
    // without end.
    if (exists)
        return RemoteFolder::load(uri, extension);
    return fallback ? fallback->load(uri, extension) : rejectedWith(CONTENT_NULL);
}

Promise<Asset> RemoteFolder::loadUrl(const std::string& address, const std::string& extension)
{
    const auto [entry, isNew] = pending_.try_emplace(address);
    Load& load = entry->second;
    // Callers of one address share one download and one promise, and the extension given by the
    // first decides the format.
    if (!isNew)
        return load.result.promise();

    queue_->add(&load, address, [this, address, extension](DownloadQueue::Result result) {
        if (result.error.empty())
            decode(address, extension.empty() ? getExtension(address) : extension, std::move(result.bytes));
        else
            fail(address, {"ioError", result.error});
    });
    if (timeout > 0) {
        load.timer = Loop::current().after(&load, timeout, [this, address] {
            logger.info("timedOut:", address);
            fail(address, Err::TIMEOUT);
        });
    }
    return load.result.promise();
}

void RemoteFolder::decode(const std::string& address, const std::string& extension, std::string bytes)
{
    struct Decoding {
        std::string bytes;
        Asset asset;
        std::string error;
    };
    // Shared by the work and its completion, so it lives as long as either needs it. The work gets
    // its own copy of the format and touches nothing of the folder.
    const auto decoding = std::make_shared<Decoding>(Decoding{std::move(bytes)});
    const auto work = [decoding, format = formats_.at(formats_.contains(extension) ? extension : "default")] {
        try {
            decoding->asset = format(std::move(decoding->bytes));
        } catch (const std::exception& error) {
            decoding->error = error.what();
        }
    };
    Load& load = pending_.at(address);
    // The time limit covers the wait and the download, not the decoding; a timer left running
    // could fail the load while the work is still busy.
    load.timer.cancel();
    Loop::current().inBackground(&load, work, [this, decoding, address, extension] {
        if (!decoding->asset.empty())
            return take(address).resolve(std::move(decoding->asset));
        // An asset can also be empty without an error, and is then rejected in the same way.
        if (!decoding->error.empty())
            logger.error("getLoaderContent: error processing content", address, extension, decoding->error);
        logger.error("onChildComplete: content is null", address);
        take(address).reject({Err::INVALID_DATA, address});
    });
}

void RemoteFolder::fail(const std::string& address, const Err& error)
{
    logger.warn("onChildFail:", address, error);
    take(address).reject(error);
}

// at() throws for an address without an entry, so a load can be taken only once. As the entry is
// gone before the promise is settled, a handler that asks for the same address starts a new load
// instead of joining the finished one.
Deferred<Asset> RemoteFolder::take(const std::string& address)
{
    Deferred<Asset> result = pending_.at(address).result;
    pending_.erase(address);
    queue_->update();
    return result;
}

// Rejects every caller that joined the load; an address that is not pending is ignored.
void RemoteFolder::cancel(const std::string& uri)
{
    if (const std::string address = fullUrl(uri); pending_.contains(address)) {
        logger.info("cancel:", address);
        take(address).reject(Err::CANCELLED);
    }
}

void RemoteFolder::dispose()
{
    // Dropped without take(), so no result is settled here.
    pending_.clear();
    queue_->update();
    AssetFolder::dispose();
}

} // namespace fc::inline foundation
