/*
 * Loads the configuration in two stages: first a tree of versions, from the host or else from the
 * store, then each listed file through a chain of host, storage folder and bundle, where a
 * rejection moves on to the next source. The store and the storage folder belong together: the
 * store records the version of each file written to the folder, so clear() empties both.
 * loadVersioning() has to finish before the files start, because it seeds the stored versions that
 * loadRemoteFile() compares with the wanted ones.
 */
#include "multiplatform/config/ConfigAPINative.h"

#include "foundation/log/Log.h"
#include "foundation/utils/LocalData.h"
#include "foundation/utils/TimeUtils.h"
#include "multiplatform/ExternalCalls.h"
#include "platform/runtime/Amf.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Url.h"

namespace fc::multiplatform {

namespace {

Log& logger = Log::named("multiplatform.ConfigAPINative");

constexpr double versionsTimeout = 5000;
constexpr double fileTimeout = 20000;

} // namespace

ConfigAPINative::ConfigAPINative(double build, std::string url, std::string folder, std::string versionsFile)
    : ConfigAPI(std::move(folder), std::move(url), std::move(versionsFile)),
      store_(std::make_unique<LocalData>("config2"))
{
    // The parameter of the same name has been moved into the base, so only the member still holds
    // the folder.
    if (this->folder().find("http") != std::string::npos)
        throw std::invalid_argument("UPDATE CONFIG CONSTRUCTOR");

    // Files kept for another build are dropped. The build is set after clear(), which would
    // otherwise wipe it along with the rest of the store.
    if (store_->data["build"].toNumber() != build) {
        clear();
        store_->data.set("build", build);
        store_->save();
    }
    // This comes after the clearing above, which may just have removed the folder. A failure to
    // create it is logged and construction goes on.
    if (const Files::Path stored = Files::storage(this->folder()); !Files::exists(stored)) {
        logger.info("create config directory");
        if (const auto failure = attempt([&] { Files::makeFolder(stored); }))
            logger.error("error create config directory", *failure);
    }
}

// Defined here, where LocalData is a complete type, as its unique_ptr needs that to delete it.
ConfigAPINative::~ConfigAPINative() = default;

void ConfigAPINative::clear()
{
    logger.info("clear");
    // A folder that cannot be deleted is logged and does not keep the store from being cleared.
    if (const auto failure = attempt([this] { Files::remove(Files::storage(folder())); }))
        logger.error("clear: failed deleting directory", *failure);
    store_->clear();
}

Promise<Value> ConfigAPINative::load()
{
    const auto loadFiles = [this](const Value& versions) {
        logger.info("loadVersioning ok:", versions);
        // The tree has a branch for each folder. Only this folder's branch becomes the versions
        // map, while loadAll() receives the whole tree. Without such a branch the earlier map
        // stays in force.
        if (versions.has(folder()))
            setVersions(versions[folder()]);
        return loadAll([this](const std::string& path) { return loadFile(path); }, versions);
    };
    return loadVersioning().then(this, loadFiles).then(this, [this](const Value& files) {
        // This save also writes out the version numbers that loadRemoteFile() has set without
        // saving.
        store_->data.set("lastDate", TimeUtils::now());
        store_->save();
        return files;
    });
}

Promise<Value> ConfigAPINative::loadVersioning()
{
    logger.info("loadVersioning");
    // The bundle's versions seed the store once; later loads find a record and keep what downloads
    // have added to it.
    if (!store_->data["versions"].isRecord())
        loadLocalVersioning();
    // The host's tree is passed on but not stored. The stored tree tells which versions are held
    // here, and overwriting it would make outdated files look current.
    const Promise<Value> remote =
        isOnline() ? fetch(url() + versionsFile(), versionsTimeout) : rejectedWith(Err::NETWORK_NOT_CONNECTED);
    return remote.otherwise(this, [this] { return store_->data["versions"]; });
}

void ConfigAPINative::loadLocalVersioning()
{
    logger.info("loadLocalVersioning");
    Value versions;
    const auto failure = attempt([&] {
        if (const Files::Path file = Files::bundle(folder() + "/" + versionsFile()); Files::exists(file)) {
            versions = Json::parse(Files::read(file));
            logger.info("loadLocalVersioning ok:", versions);
        }
    });
    if (failure)
        logger.error("loadLocalVersioning error:", *failure);
    // Even when the bundled file is absent or does not parse, the folder gets a record, so the
    // store ends up with a usable tree.
    versions.slot(folder()).editRecord();
    store_->data.set("versions", versions);
    store_->save();
}

Promise<Value> ConfigAPINative::loadFile(const std::string& path)
{
    logger.info("loadFile", path);
    return loadRemoteFile(path)
        .otherwise(this, [this, path] { return loadStorageFile(path); })
        .otherwise(this, [this, path] {
            logger.info("loadApplicationFile", path);
            return fetch(folder() + "/" + path);
        });
}

Promise<Value> ConfigAPINative::loadRemoteFile(const std::string& path)
{
    const unsigned wanted = toUint32(getVersions()[path].toNumber());
    // NOT_FOUND here only sends loadFile() on to storage. With version 12 wanted, a stored 11
    // leads to a download, while a stored 12 or 13 does not.
    if (!isOnline() || storedVersion(path) >= wanted)
        return rejectedWith(Err::NOT_FOUND);

    logger.info("loadRemoteFile", path, storedVersion(path), wanted);
    return fetch(url() + formatUri(path), fileTimeout).then(this, [this, path, wanted](const Value& content) {
        logger.info("loadRemoteFile override", path);
        // The write comes before the version is recorded. If it throws, the old number stays and
        // the next load tries the download again.
        Files::write(Files::storage(folder() + "/" + path),
                     path.ends_with(".amf") ? Amf::encode(content) : Json::stringify(content));
        store_->data.slot("versions").slot(folder()).set(path, wanted);
        return content;
    });
}

Promise<Value> ConfigAPINative::loadStorageFile(const std::string& path)
{
    logger.info("loadStorageFile", path);
    const std::string relative = folder() + "/" + path;
    // A file whose recorded version came from the bundle has no copy in storage; the rejection
    // then leads to the bundled one.
    return Files::exists(Files::storage(relative)) ? fetch(Url::ofStorage(relative)) : rejectedWith(Err::NOT_FOUND);
}

unsigned ConfigAPINative::storedVersion(const std::string& path) const
{
    return toUint32(store_->data["versions"][folder()][path].toNumber());
}

} // namespace fc::multiplatform
