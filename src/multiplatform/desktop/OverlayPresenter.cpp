#include "multiplatform/desktop/OverlayPresenter.h"

#include "display/Alert.h"
#include "display/Banner.h"
#include "display/Placard.h"
#include "foundation/localization/Lang.h"
#include "foundation/log/Log.h"

namespace fc::multiplatform {

using display::UIContainer;

void OverlayPresenter::showSheet(const Sheet& sheet, Callback<void(std::size_t)> pressed)
{
    const auto alert = UIContainer::open<display::Alert>(stage_, 400, 120);
    alert->dismissible = true;
    // A dismissed sheet gives no button, which is found at the end.
    alert->showOptions(sheet.buttons, sheet.text, sheet.title)
        .then(this, [buttons = sheet.buttons, pressed = std::move(pressed)](const std::string& button) {
            pressed(static_cast<std::size_t>(std::ranges::find(buttons, button) - buttons.begin()));
        });
}

void OverlayPresenter::showPlacard(const Placard& placard)
{
    const auto view = UIContainer::open<display::Placard>(
        stage_, display::Placard::Content{placard.title, placard.text, placard.endText, placard.seconds});
    view->signalElapsed.add(this, placard.elapsed);
    view->signalClosed.add(this, placard.closed);
}

void OverlayPresenter::showBanner(const std::string& text)
{
    waitingBanners_.push_back(text);
    showNextBanner();
}

void OverlayPresenter::holdBanners()
{
    ++bannerHolds_;
    if (const auto shown = std::exchange(banner_, {})) {
        waitingBanners_.push_front(bannerText_);
        shown->hide();
    }
}

void OverlayPresenter::releaseBanners()
{
    if (bannerHolds_ > 0 && --bannerHolds_ == 0)
        showNextBanner();
}

void OverlayPresenter::showNextBanner()
{
    if (banner_ || bannerHolds_ > 0 || waitingBanners_.empty())
        return;
    constexpr double seconds = 4;
    // A notification drops from the top edge, as on a phone, into the middle of the game's header, which stays free;
    // lower down it would lie over the title of a dialog or a page.
    const int margin = UIContainer::u(4);
    bannerText_ = waitingBanners_.front();
    waitingBanners_.pop_front();
    banner_ = UIContainer::open<display::Banner>(stage_, display::Banner::Position::top, margin);
    banner_->show(bannerText_, seconds).then(this, [this, shown = std::weak_ptr(banner_)] {
        // A hold may have sent this one away, and another may show by now.
        if (shown.lock() == banner_)
            banner_.reset();
        showNextBanner();
    });
}

void OverlayPresenter::log(const std::string& line)
{
    Log::named("extensions.StandIn").info(line);
}

std::string OverlayPresenter::say(const std::string& key, const std::string& english, const Value& params)
{
    const auto lang = lang_.lock();
    return lang && lang->has(key) ? lang->t(key, params) : english;
}

} // namespace fc::multiplatform
