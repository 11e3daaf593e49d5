#include "foundation/utils/LocalDataDisk.h"

#include "foundation/log/Log.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Numbers.h"

namespace fc::inline foundation {

namespace {

Log& logger = Log::named("utils.LocalDataDisk");

} // namespace

LocalDataDisk::LocalDataDisk(std::string name, std::string appId) : LocalData(std::move(name)), appId(std::move(appId))
{}

Files::Path LocalDataDisk::mirrorFile() const
{
    if (auto file = Files::inside(folder_, mirrorName()))
        return *file;
    throw FileError(mirrorName() + " lies outside " + folder_.string());
}

Value LocalDataDisk::readMirror() const
{
    try {
        if (const Files::Path file = mirrorFile(); Files::exists(file))
            return Json::parse(Files::read(file)).record();
        logger.debug("load: file does not exist yet");
    } catch (const std::runtime_error& error) {
        logger.error("load: failed", name, error.what());
    }
    return Record();
}

Promise<> LocalDataDisk::load()
{
    logger.info("load:", name);
    const Value mirror = readMirror();
    const bool mirrorWins =
        mirror.size() > 0 && (data.size() == 0 || mirror[counterKey].toNumber() > data[counterKey].toNumber());
    if (mirrorWins) {
        logger.info("load: backing up from file");
        data = mirror;
    }
    if (data.has(counterKey))
        saveCounter_ = toUint32(data[counterKey].toNumber());
    data.erase(counterKey);
    if (mirrorWins)
        writeNow();
    return resolved();
}

// The mirror is small, so even an asynchronous save writes it at once, which keeps its writes in order.
Promise<> LocalDataDisk::save(bool async)
{
    saveCounter_ = saveCounter_.value_or(0) + 1;
    const Promise<> stored = LocalData::save(async);
    try {
        Files::write(mirrorFile(), Json::stringify(stamped()));
    } catch (const FileError& error) {
        logger.error(async ? "save: async file write failed" : "save: sync file write failed", error.what());
        return async ? resolved() : rejectedWith(Err::fromException(std::current_exception()));
    }
    logger.debug(async ? "save: async success" : "save: sync success");
    // The mirror holds the save even when the store could not be written, and wins over its older copy at the next
    // load, so the save has succeeded.
    return stored.silent();
}

void LocalDataDisk::clear()
{
    LocalData::clear();
    try {
        Files::remove(mirrorFile());
    } catch (const FileError& error) {
        logger.error("clear: failed", error.what());
    }
}

} // namespace fc::inline foundation
