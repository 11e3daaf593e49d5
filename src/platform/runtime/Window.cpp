/*
 * Keeps track of the current window and does the parts of opening a page and closing that are the
 * same on every desktop.
 */
#include "platform/runtime/Window.h"

#include "platform/runtime/Loop.h"
#include "platform/runtime/Url.h"

#include <stdexcept>

namespace fc::inline runtime {
namespace {

Window* currentWindow = nullptr;

} // namespace

// Each window remembers the one before it, so nested windows must be destroyed in reverse order.
Window::Window() : outer_(std::exchange(currentWindow, this)) {}

Window::~Window()
{
    currentWindow = outer_;
}

Window& Window::current()
{
    if (!currentWindow)
        throw std::logic_error("There is no window");
    return *currentWindow;
}

bool Window::openUrl(const std::string& address)
{
    return Url::isWeb(address) && openInBrowser(address);
}

void Window::close()
{
    Loop::current().guard([this] { signalClosing.dispatch(); });
    Loop::current().quit();
}

} // namespace fc::inline runtime
