/*
 * Serves a version map fixed at construction by fetching each listed path directly under the base
 * address, with no version added to the name.
 */
#include "multiplatform/config/ConfigAPILocal.h"

#include "foundation/log/Log.h"

namespace fc::multiplatform {

namespace {
Log& logger = Log::named("multiplatform.ConfigAPILocal");
}

ConfigAPILocal::ConfigAPILocal(std::string url, const Value& versions) : ConfigAPI({}, std::move(url), {})
{
    setVersions(versions);
}

Promise<Value> ConfigAPILocal::load()
{
    logger.info("load");
    const auto loadFile = [this](const std::string& path) {
        logger.info("load fileName:", path);
        return fetch(url() + path);
    };
    const auto loaded = [](const Value& files) {
        logger.info("load ok");
        return files;
    };
    // Whatever went wrong, the caller gets LOAD_CONFIG_FAILED; the underlying error is kept only
    // in the log line.
    return loadAll(loadFile, getVersions()).then(this, loaded, [](const Err& error) -> Value {
        logger.error("load failed:", error);
        throw Err(Err::LOAD_CONFIG_FAILED);
    });
}

} // namespace fc::multiplatform
