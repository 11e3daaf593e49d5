/*
 * Opens the SDL window and the GL ES 3 context that draw calls go to, and turns each step that
 * fails into a DesktopError with SDL's reason. The members are built in the order video, window,
 * context, as each needs the one before, and they go in reverse, so SDL's video subsystem quits
 * last. A constructor that throws halfway still releases what was already built.
 */
#include "platform/desktop/GlSurface.h"

#include "platform/desktop/DesktopError.h"

#include <SDL.h>

namespace fc::desktop {
namespace {

constexpr int smallestWidth = 480;
constexpr int smallestHeight = 270;

[[noreturn]] void failWithoutGl()
{
    throw DesktopError(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
}

SDL_Window* openWindow(const WindowOptions& options)
{
    // SDL chooses the window's pixel format from these attributes, so they must be set before the
    // window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                            options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

GlSurface::Video::Video(bool offscreen)
{
    // The override priority lets this win over a driver named in the environment.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Fingers and the mouse are told apart, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw DesktopError(std::string("There is no display to open a window on: ") + SDL_GetError());

    // Left to itself, SDL falls back on a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hidden driver that was asked for by hint or environment is accepted; only SDL's own choice
    // of one is refused.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        // The destructor does not run when the constructor throws, so the subsystem is released
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DesktopError("There is no display to open a window on");
    }
}

GlSurface::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlSurface::GlSurface(const WindowOptions& options)
    : video_(options.offscreen),
      window_(openWindow(options), SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext),
      offscreen_(options.offscreen)
{
    if (!window_)
        failWithoutGl();
    context_.reset(SDL_GL_CreateContext(window()));
    if (!context_)
        failWithoutGl();
    // A window that was asked for smaller than the limit keeps its size: a width of 320 gives a
    // minimum of 320, not 480.
    SDL_SetWindowMinimumSize(window(), std::min(smallestWidth, options.width),
                             std::min(smallestHeight, options.height));

    // A late frame is shown at once where the driver can, rather than halving the frame rate.
    if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
}

void GlSurface::makeCurrent() const
{
    SDL_GL_MakeCurrent(window(), context_.get());
}

} // namespace fc::desktop
