#pragma once

#include "foundation/promise/Promise.h"
#include "platform/extensions/standins/Presenter.h"

namespace fc::scene {
class Stage;
}

namespace fc::multiplatform {

/// Shows what the stand-ins have to show as overlays on the stage.
class OverlayPresenter final : public extensions::Presenter, public Lifetime {
public:
    explicit OverlayPresenter(scene::Stage& stage) : stage_(stage) {}

    void showSheet(const Sheet& sheet, Callback<void(std::size_t)> pressed) override;
    void showPlacard(const Placard& placard) override;
    void showBanner(const std::string& text) override;
    void log(const std::string& line) override;

private:
    scene::Stage& stage_;
    Promise<> lastBanner_;
};

} // namespace fc::multiplatform
