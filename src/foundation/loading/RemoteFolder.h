#pragma once

#include "foundation/loading/AssetFolder.h"
#include "platform/runtime/Subscription.h"

namespace fc::inline runtime {
class DownloadQueue;
}

namespace fc::inline foundation {

/// Fetches and decodes the files under its address. Two loads of one file share one download and one promise.
class RemoteFolder : public AssetFolder {
public:
    explicit RemoteFolder(Options options = {}, std::shared_ptr<AssetFolder> fallback = {});
    ~RemoteFolder() override;

    bool isLoading(const std::string& uri) const override { return pending_.contains(fullUrl(uri)); }
    Promise<Asset> load(const std::string& uri, const std::string& extension = {}) override;
    void cancel(const std::string& uri) override;
    void dispose() override;

    /// For the loads started from now on.
    double timeout;

protected:
    /// No folder of the chain has the file.
    static constexpr const char* CONTENT_NULL = "content_null";

    std::string versioned(const std::string& uri) const;
    virtual std::string fullUrl(const std::string& uri) const;
    Promise<Asset> loadUrl(const std::string& address, const std::string& extension);
    /// Loads the file from here if it `exists`, and else from the fallback.
    Promise<Asset> loadOrFallBack(bool exists, const std::string& uri, const std::string& extension);

private:
    /// Owns the callbacks of its download, its timer and its decoding.
    struct Load : Lifetime {
        Deferred<Asset> result;
        Subscription timer;
    };

    void decode(const std::string& address, const std::string& extension, std::string bytes);
    void fail(const std::string& address, const Err& error);
    Deferred<Asset> take(const std::string& address);

    AssetFormats formats_;
    std::unique_ptr<DownloadQueue> queue_;
    std::map<std::string, Load> pending_;
};

} // namespace fc::inline foundation
