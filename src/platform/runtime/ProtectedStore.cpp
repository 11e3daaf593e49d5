/*
 * Owns the process-wide store, made on first use, and destroys it when another is installed, so a
 * reference from installed() must not outlive that.
 */
#include "platform/runtime/ProtectedStore.h"

#include "platform/runtime/SealedFileStore.h"

namespace fc::inline runtime {
namespace {

std::unique_ptr<ProtectedStore> installedStore;

} // namespace

ProtectedStore& ProtectedStore::installed()
{
    if (!installedStore)
        installedStore = std::make_unique<SealedFileStore>("");
    return *installedStore;
}

void ProtectedStore::install(std::unique_ptr<ProtectedStore> store)
{
    installedStore = std::move(store);
}

} // namespace fc::inline runtime
