#pragma once

#include "multiplatform/ProductSettings.h"

#include <memory>

namespace fc::extensions {
struct StandIns;
}
namespace fc::scene {
class Stage;
}

namespace fc::multiplatform {

class ExternalAPI;
class OverlayPresenter;

/// The desktop's stand-ins for the device's extensions, and the wiring of the store variants over them. The entry
/// object makes one for the whole process, once the storage folder and the protected store are those of the server.
class DesktopServices {
public:
    DesktopServices(scene::Stage& stage, ProductSettings settings);
    ~DesktopServices();

    /// Fills a new facade with the variants. Every boot calls it.
    void install(ExternalAPI& external);

    /// For tests, which script them.
    extensions::StandIns& standIns() { return *standIns_; }

private:
    scene::Stage& stage_;
    ProductSettings settings_;
    std::unique_ptr<OverlayPresenter> presenter_;
    std::unique_ptr<extensions::StandIns> standIns_;
};

} // namespace fc::multiplatform
