#pragma once

#include "foundation/promise/Promise.h"
#include "platform/extensions/standins/Presenter.h"

#include <deque>

namespace fc::inline foundation {
class Lang;
}
namespace fc::display {
class Banner;
}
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
    std::string say(const std::string& key, const std::string& english, const Value& params) override;

    /// The game's language table, which the sheets speak while the game lasts.
    void setLang(std::weak_ptr<const Lang> lang) { lang_ = std::move(lang); }

    /// While a hold lasts, banners wait, and the one on screen leaves to come again first. Holds add up.
    void holdBanners();
    void releaseBanners();

private:
    void showNextBanner();

    scene::Stage& stage_;
    std::deque<std::string> waitingBanners_;
    /// The banner on screen, and its text.
    std::shared_ptr<display::Banner> banner_;
    std::string bannerText_;
    int bannerHolds_ = 0;
    std::weak_ptr<const Lang> lang_;
};

} // namespace fc::multiplatform
