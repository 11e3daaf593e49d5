#pragma once

#include "multiplatform/config/ConfigAPI.h"

namespace fc::multiplatform {

/// Takes each file from the host when the host's is newer, else from storage, else from the bundle. Downloads are kept
/// until the build changes.
class ConfigAPINative : public ConfigAPI {
public:
    /// Throws std::invalid_argument when the folder looks like an address, which is how swapped arguments show.
    ConfigAPINative(double build, std::string url, std::string folder = "config",
                    std::string versionsFile = "versions_light.json");
    ~ConfigAPINative() override;

    Promise<Value> load() override;
    void clear() final;

private:
    Promise<Value> loadVersioning();
    void loadLocalVersioning();
    Promise<Value> loadFile(const std::string& path);
    Promise<Value> loadRemoteFile(const std::string& path);
    Promise<Value> loadStorageFile(const std::string& path);
    unsigned storedVersion(const std::string& path) const;

    std::unique_ptr<LocalData> store_;
};

} // namespace fc::multiplatform
