#include "multiplatform/device/DeviceAPIDesktop.h"

#include "multiplatform/desktop/OverlayPresenter.h"

namespace fc::multiplatform {

void DeviceAPIDesktop::holdNotices(bool held)
{
    if (std::exchange(holding_, held) == held)
        return;
    if (held)
        presenter_.holdBanners();
    else
        presenter_.releaseBanners();
}

void DeviceAPIDesktop::dispose()
{
    // A game that reboots in the middle of a match must not keep the next one's notices away.
    holdNotices(false);
    DeviceAPIPlayStore::dispose();
}

} // namespace fc::multiplatform
