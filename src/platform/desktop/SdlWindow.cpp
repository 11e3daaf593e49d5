/*
 * Turns SDL's events into the game's input and window signals, and gives the game access to the
 * cursor, clipboard, text input and screen. It joins the loop both as a source and as its sleeper:
 * poll() empties SDL's queue, sleep() waits on that same queue, and wake() pushes an event to end
 * the wait. SDL measures the window in desktop units while the game works in pixels of the
 * picture, so measure() keeps the ratio between them up to date.
 */
#include "platform/desktop/SdlWindow.h"

#include "platform/runtime/Numbers.h"

#include <SDL.h>

#include <utility>

namespace fc::desktop {
namespace {

using Action = PointerInput::Action;

/// 0 for a key that the game has no code for.
int keyCodeOf(const SDL_Keysym& key)
{
    // Keys that come in pairs share one code, so left and right Shift, or the two Enter keys,
    // cannot be told apart afterwards.
    static constexpr std::pair<SDL_Keycode, int> named[] = {{SDLK_BACKSPACE, Key::backspace},
                                                            {SDLK_TAB, Key::tab},
                                                            {SDLK_RETURN, Key::enter},
                                                            {SDLK_KP_ENTER, Key::enter},
                                                            {SDLK_LSHIFT, Key::shift},
                                                            {SDLK_RSHIFT, Key::shift},
                                                            {SDLK_LCTRL, Key::control},
                                                            {SDLK_RCTRL, Key::control},
                                                            {SDLK_ESCAPE, Key::escape},
                                                            {SDLK_SPACE, Key::space},
                                                            {SDLK_PAGEUP, Key::pageUp},
                                                            {SDLK_PAGEDOWN, Key::pageDown},
                                                            {SDLK_END, Key::end},
                                                            {SDLK_HOME, Key::home},
                                                            {SDLK_LEFT, Key::left},
                                                            {SDLK_UP, Key::up},
                                                            {SDLK_RIGHT, Key::right},
                                                            {SDLK_DOWN, Key::down},
                                                            {SDLK_DELETE, Key::del},
                                                            {SDLK_AC_BACK, Key::back}};
    for (const auto& [symbol, code] : named)
        if (key.sym == symbol)
            return code;

    // Letters have the code of their capital, whether or not Shift is held: SDLK_c is 99, which
    // gives 65 + 99 - 97 = 67, or 'C'.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return 'A' + key.sym - SDLK_a;
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9)
        return key.sym;
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12)
        return Key::f1 + key.sym - SDLK_F1;
    // A layout without Latin letters still has its shortcuts, on the keys' American places.
    if (key.sym > SDLK_DELETE && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return 'A' + key.scancode - SDL_SCANCODE_A;
    // Punctuation ends here even when it lies on a letter's American place, as the comma does on a
    // French keyboard, because its symbol is not above SDLK_DELETE.
    return 0;
}

} // namespace

SdlWindow::SdlWindow(const WindowOptions& options) : surface_(options)
{
    // setCursor() uses the Cursor value as an index, so this order must match that of the
    // enumeration.
    cursors_ = {SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW), SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND),
                SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM)};
    // Text input stays off until setTextInputArea() gets an area. handleKey() relies on this state
    // to decide whether keys repeat.
    SDL_StopTextInput();
    measure();
    loop_.addSource(*this);
    loop_.setSleeper(this);
}

SdlWindow::~SdlWindow()
{
    // The loop must let go of this object before its members are destroyed.
    loop_.setSleeper(nullptr);
    loop_.removeSource(*this);
    std::ranges::for_each(cursors_, SDL_FreeCursor);
}

Screen SdlWindow::screen() const
{
    Screen facts;
    // If the display cannot be found, the queries below fail and the defaults of Screen stand.
    const int display = SDL_GetWindowDisplayIndex(surface_.window());
    if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(display, &mode) == 0) {
        // The desktop's mode is scaled by the window's ratio: 1440 units at 2 pixels per unit are
        // 2880 pixels.
        facts.width = toInt32(mode.w * pixelsPerUnit_);
        facts.height = toInt32(mode.h * pixelsPerUnit_);
    }
    if (float dpi = 0; SDL_GetDisplayDPI(display, nullptr, &dpi, nullptr) == 0 && dpi > 0)
        facts.dpi = dpi;
    return facts;
}

bool SdlWindow::fullscreen() const
{
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test also holds for the mode that
    // setFullscreen() sets.
    return (SDL_GetWindowFlags(surface_.window()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::setFullscreen(bool fullscreen)
{
    // The window takes on the desktop's resolution, and the display's mode is not switched.
    SDL_SetWindowFullscreen(surface_.window(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::setCursor(Cursor cursor)
{
    SDL_SetCursor(cursors_[static_cast<int>(cursor)]);
}

void SdlWindow::setTextInputArea(std::optional<Rect> area)
{
    if (!area)
        return SDL_StopTextInput();
    // The area comes in pixels, but SDL places the input method's window in units: x = 300 at 2
    // pixels per unit becomes 150.
    const auto units = [this](double pixels) { return toInt32(pixels / pixelsPerUnit_); };
    const SDL_Rect rect{units(area->x), units(area->y), units(area->width), units(area->height)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

std::string SdlWindow::clipboard() const
{
    // SDL allocates the text, so it must be released with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SdlWindow::setClipboard(const std::string& text)
{
    SDL_SetClipboardText(text.c_str());
}

bool SdlWindow::openInBrowser(const std::string& address)
{
    // SDL hands the address to xdg-open as one argument, with no shell in between.
    return SDL_OpenURL(address.c_str()) == 0;
}

void SdlWindow::poll()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        loop_.guard([&] { handle(event); });
}

void SdlWindow::sleep(double milliseconds)
{
    // With no event to fill, SDL leaves what arrives in the queue for poll(). Rounding up makes a
    // wait of 0.4 ms last 1 ms; rounded down to 0 it would return at once, and the loop would
    // spin.
    SDL_WaitEventTimeout(nullptr, toInt32(std::ceil(milliseconds)));
}

// SDL allows events to be pushed from any thread. This one carries nothing, and handle() passes
// over it.
void SdlWindow::wake()
{
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

void SdlWindow::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        // It goes at once, though the program may wait a moment for the answers still on their way.
        SDL_HideWindow(surface_.window());
        return close();
    case SDL_WINDOWEVENT: return handleWindow(event.window);
    case SDL_MOUSEMOTION:
        // The position is remembered because the wheel's input is reported at the pointer's last
        // place.
        mouse_ = toPixels(event.motion.x, event.motion.y);
        return signalInput.dispatch(PointerInput{Action::move, mouse_});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return handleButton(event.button);
    case SDL_MOUSEWHEEL: return signalInput.dispatch(WheelInput{mouse_, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return handleFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return handleKey(event.key);
    case SDL_TEXTINPUT: return signalInput.dispatch(TextInput{event.text.text});
    default: return;
    }
}

void SdlWindow::handleWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    // A display of another density can change the pixels per unit even where the window's size in
    // units stays the same.
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return measure();
    case SDL_WINDOWEVENT_EXPOSED: return signalExposed.dispatch();
    // Only hiding by minimizing deactivates the window. Losing the keyboard focus has no case
    // here, so a window that is merely behind another stays active.
    case SDL_WINDOWEVENT_MINIMIZED: return setActive(false);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return setActive(true);
    case SDL_WINDOWEVENT_LEAVE: return signalInput.dispatch(PointerInput{Action::leave});
    default: return;
    }
}

void SdlWindow::handleButton(const SDL_MouseButtonEvent& event)
{
    const bool pressed = event.state == SDL_PRESSED;
    mouse_ = toPixels(event.x, event.y);
    // The first side button of the mouse acts as the Back key and sends no pointer input.
    if (event.button == SDL_BUTTON_X1) {
        signalInput.dispatch(KeyInput{Key::back, pressed});
    } else if (event.button <= SDL_BUTTON_RIGHT) {
        // SDL numbers left, middle and right 1, 2 and 3, which become 0, 1 and 2, so MouseButton
        // must keep that order. Buttons beyond the first side button are ignored.
        const auto button = static_cast<MouseButton>(event.button - SDL_BUTTON_LEFT);
        signalInput.dispatch(
            PointerInput{pressed ? Action::press : Action::release, mouse_, PointerInput::mouse, button});
    }
}

void SdlWindow::handleFinger(const SDL_TouchFingerEvent& event)
{
    // A touchpad reports fingers too, but they are not on the picture.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;

    // A finger keeps its slot from press to release, and the slot's index plus one is its pointer
    // number. A new finger takes the first empty slot, and the list grows only when there is none.
    // If fingers 1 and 2 are down and the first lifts, the next to touch becomes 1 while the other
    // remains 2.
    auto slot = std::ranges::find(fingers_, std::optional<std::int64_t>(event.fingerId));
    if (slot == fingers_.end())
        slot = std::ranges::find(fingers_, std::optional<std::int64_t>());
    if (slot == fingers_.end())
        slot = fingers_.emplace(fingers_.end());
    *slot = event.type == SDL_FINGERUP ? std::nullopt : std::optional<std::int64_t>(event.fingerId);

    const Action action = event.type == SDL_FINGERDOWN ? Action::press
                          : event.type == SDL_FINGERUP ? Action::release
                                                       : Action::move;
    // SDL gives a finger's position as a share of the window, so 0.5 across a width of 1920 is
    // pixel 960.
    const Point position{static_cast<double>(event.x) * width_, static_cast<double>(event.y) * height_};
    signalInput.dispatch(PointerInput{action, position, static_cast<int>(slot - fingers_.begin()) + 1});
}

void SdlWindow::handleKey(const SDL_KeyboardEvent& event)
{
    // Only an editor wants a held key to repeat: a held Escape would close one dialog after another.
    const int keyCode = keyCodeOf(event.keysym);
    if (keyCode == 0 || (event.repeat && !SDL_IsTextInputActive()))
        return;
    // A repeat that gets this far looks like another press, as nothing in the input marks it.
    signalInput.dispatch(KeyInput{keyCode, event.state == SDL_PRESSED, (event.keysym.mod & KMOD_SHIFT) != 0,
                                  (event.keysym.mod & KMOD_CTRL) != 0, (event.keysym.mod & KMOD_ALT) != 0});
}

void SdlWindow::setActive(bool active)
{
    // SDL may report several of these changes in a row, such as shown and then restored; only a
    // real change of state is passed on.
    if (std::exchange(active_, active) == active)
        return;
    // This goes out in both directions, and before the listeners of the state itself are told.
    signalExposed.dispatch();
    (active ? signalActivated : signalDeactivated).dispatch();
}

void SdlWindow::measure()
{
    // The former size is kept so that listeners hear only of a real change in pixels. The ratio is
    // renewed in any case.
    const std::pair former(width_, height_);
    int units = 0;
    SDL_GetWindowSize(surface_.window(), &units, nullptr);
    SDL_GL_GetDrawableSize(surface_.window(), &width_, &height_);
    // A window of 1280 units drawn with 2560 pixels has 2 pixels per unit. A width of 0 units
    // falls back on 1 rather than dividing by zero.
    pixelsPerUnit_ = units > 0 ? static_cast<double>(width_) / units : 1;
    if (std::pair(width_, height_) != former)
        signalResized.dispatch();
}

} // namespace fc::desktop
