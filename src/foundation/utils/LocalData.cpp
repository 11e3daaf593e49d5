#include "foundation/utils/LocalData.h"

#include "foundation/log/Log.h"
#include "platform/runtime/DecodeError.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/NamedStore.h"

namespace fc::inline foundation {

namespace {

Log& logger = Log::named("utils.LocalData");

constexpr double saveDelay = 10;

thread_local Signal<> flushRequested;

} // namespace

LocalData::LocalData(std::string storeName)
    : name(std::move(storeName)), data(Record()), folder_(Files::storageFolder())
{
    // After a reboot the store's former owner may still be around, with a save waiting.
    flushAll();
    try {
        data = NamedStore::read(folder_, name);
    } catch (const DecodeError&) {
        logger.warn("damaged store set aside:", name);
    } catch (const FileError& error) {
        logger.error("couldn't load sharedObject", name, error.what());
    }
    flushRequested.add(this, [this] { flush(); });
}

LocalData::~LocalData()
{
    flush();
}

void LocalData::flushAll()
{
    flushRequested.dispatch();
}

void LocalData::flush()
{
    if (timer_.active())
        writeNow();
}

Promise<> LocalData::save(bool async)
{
    // A synchronous write that failed rejects as an asynchronous one does: a success would tell whoever waits on it
    // that data are stored which the next run will not find.
    if (!async)
        return writeNow();
    if (!waiting_) {
        waiting_.emplace();
        timer_ = Loop::current().after(this, saveDelay, [this] { writeNow(); });
    }
    return waiting_->promise();
}

Promise<> LocalData::writeNow()
{
    timer_.cancel();
    const Deferred<> written = std::exchange(waiting_, {}).value_or(Deferred<>());
    try {
        NamedStore::write(folder_, name, stamped());
        written.resolve();
    } catch (const FileError& error) {
        logger.error("save: failed", error.what());
        written.reject(Err::fromException(std::current_exception()));
    }
    return written.promise();
}

Value LocalData::stamped() const
{
    Value contents = data;
    if (saveCounter_)
        contents.set(counterKey, *saveCounter_);
    return contents;
}

void LocalData::clear()
{
    data = Record();
    try {
        NamedStore::remove(folder_, name);
    } catch (const FileError& error) {
        logger.error("clear: failed", error.what());
    }
}

} // namespace fc::inline foundation
