/*
 * Passes addresses and web pages to the current window, which opens them outside the game, and
 * turns a request to exit into closing that window. A web view here draws nothing itself, so its
 * notice tells the player where the page went.
 */
#include "platform/extensions/standins/ApplicationStandIn.h"

#include "platform/extensions/NativeWebView.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Window.h"

namespace fc::extensions {

namespace {

class BrowserWebView final : public NativeWebView {
public:
    void setViewPort(const Rect&) override {}
    std::string notice() const override { return "On this computer, the page opens in your web browser."; }

    void load(const std::string& url) override
    {
        // The error waits for the next tick so that listeners are not called from inside load().
        if (!Window::current().openUrl(url))
            Loop::current().nextTick(this, [this] { signalError.dispatch("The browser could not be opened.", 0); });
    }
};

} // namespace

void ApplicationStandIn::openAddress(const std::string& address)
{
    Window::current().openUrl(address);
}

std::unique_ptr<NativeWebView> ApplicationStandIn::createWebView()
{
    return std::make_unique<BrowserWebView>();
}

void ApplicationStandIn::exit()
{
    Window::current().close();
}

} // namespace fc::extensions
