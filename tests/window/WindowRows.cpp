// Prints one line for each row of a window's pixels as the screen shows them, a hash of the row, so that two
// pictures of the window can be compared row by row: `window-rows ID`.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    Display* display = XOpenDisplay(nullptr);
    if (argc != 2 || !display)
        return 1;
    // A window not shown yet has no pixels to give, which prints nothing.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const Window window = std::stoul(argv[1]);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes))
        return 1;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image)
        return 1;
    for (int y = 0; y < attributes.height; ++y) {
        std::uint64_t hash = 14695981039346656037ULL;
        for (int x = 0; x < attributes.width; ++x)
            hash = (hash ^ (XGetPixel(image, x, y) & 0xFFFFFF)) * 1099511628211ULL;
        std::printf("%016llx\n", static_cast<unsigned long long>(hash));
    }
    XDestroyImage(image);
    XCloseDisplay(display);
}
