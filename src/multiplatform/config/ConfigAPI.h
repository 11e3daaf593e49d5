#pragma once

#include "foundation/promise/Promise.h"
#include "multiplatform/ExternalBaseAPI.h"

namespace fc::inline foundation {
class RemoteFolder;
}

namespace fc::multiplatform {

/// Produces the files from which the boot builds the configuration. This portable base has none.
class ConfigAPI : public ExternalBaseAPI {
public:
    explicit ConfigAPI(std::string folder = "config", std::string url = {},
                       std::string versionsFile = "versions_light.json");
    ~ConfigAPI() override;
    void dispose() override;

    /// A record of the decoded files by their path without its extension ("config", "data"), plus `versions`.
    virtual Promise<Value> load();
    /// Forgets the stored files.
    virtual void clear() {}

    /// Flattens a tree of versions. A path that would lead out of the folder is logged and left out.
    void setVersions(const Value& tree);
    /// From the path of each configuration file to its version.
    const Record& getVersions() const { return versions_; }

    /// "config.json" at version 12 is "config_12.json".
    static std::string formatUriWithVersion(const std::string& uri, unsigned version);

protected:
    const std::string& folder() const { return folder_; }
    const std::string& url() const { return url_; }
    const std::string& versionsFile() const { return versionsFile_; }

    /// The name of the file on the host.
    std::string formatUri(const std::string& uri) const;
    /// Fetches and decodes one file.
    Promise<Value> fetch(const std::string& address, double timeout = 0);
    /// Loads every file of the versions map side by side, and gathers the result of load().
    Promise<Value> loadAll(const std::function<Promise<Value>(const std::string& path)>& loadFile, Value versions);

private:
    std::string folder_;
    std::string url_;
    std::string versionsFile_;
    Record versions_;
    std::unique_ptr<RemoteFolder> files_;
};

} // namespace fc::multiplatform
