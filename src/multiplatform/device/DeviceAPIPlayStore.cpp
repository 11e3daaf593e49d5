/*
 * Sets up the Play Store variant, whose one id serves both as application id and as store page,
 * and whose constructor already starts the search for the device identifier.
 */
#include "multiplatform/device/DeviceAPIPlayStore.h"

#include "foundation/log/Log.h"
#include "multiplatform/device/id/NativeIdProviders.h"
#include "platform/extensions/Application.h"

namespace fc::multiplatform {

DeviceAPIPlayStore::DeviceAPIPlayStore(scene::Stage& stage, DeviceExtensions extensions, const std::string& playstoreId,
                                       std::string subType)
    : DeviceAPIAndroid(stage, extensions, "playstore", std::move(subType), playstoreId), playstoreId(playstoreId)
{
    // Both lookups start here, hardware first. If the advertising one fails, the hardware answer
    // may already be waiting.
    auto hardware = DeviceIDProvider::start<DeviceIdProviderHardId>(extensions.identifiers);
    setIdProvider(DeviceIDProvider::start<DeviceIdProviderAdvertisingId>(extensions.identifiers, std::move(hardware)));
}

void DeviceAPIPlayStore::goToStore()
{
    if (playstoreId.empty())
        Log::named("multiplatform.DeviceAPIPlayStore").error("goToStore: no playstoreId id");
    else
        native().application.openAddress("market://details?id=" + playstoreId);
}

} // namespace fc::multiplatform
