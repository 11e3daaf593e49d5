/*
 * Covers the desktop layer where it meets the system: closing on a signal, a missing display,
 * opening addresses in the browser and decoding pictures. The first two run as death tests, which
 * judge a child process by its exit code and its standard error. The picture tests build their
 * files in place and damage them on purpose.
 */
#include "platform/desktop/Desktop.h"

#include "platform/desktop/DesktopError.h"
#include "platform/desktop/Pictures.h"
#include "platform/runtime/Files.h"
#include "support/desktop/RenderedStage.h"

#include <csignal>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace fc::desktop {
namespace {

// SDL's video and its signal handlers belong to the whole process, so these run in a process of their own.
struct DesktopDeathTest : testing::Test {
    // In this style the child starts the test program afresh instead of going on from a fork, so
    // it inherits no SDL state or threads.
    DesktopDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

void runUntilTerminated()
{
    setenv("SDL_AUDIODRIVER", "dummy", true);
    // With this variable set to 1, SDL would leave SIGTERM to its default action, which kills the
    // process before the window can close.
    unsetenv("SDL_NO_SIGNAL_HANDLERS");
    const SystemClock clock;
    Loop loop(clock);
    Desktop desktop({.width = 64, .height = 64, .offscreen = true});
    desktop.window().signalClosing.add(Owner::forever(), [] { std::fputs("flushed", stderr); });
    desktop.stage().signalEnterFrame.add(Owner::forever(), [] { std::raise(SIGTERM); });
    loop.run();
}

TEST_F(DesktopDeathTest, SigtermClosesTheWindowInGoodOrder)
{
    // Exit code 0 is reached only if the loop returns after the signal; a process killed by
    // SIGTERM has no exit code and fails the test.
    EXPECT_EXIT((runUntilTerminated(), std::_Exit(0)), testing::ExitedWithCode(0), "flushed");
}

void openWithoutDisplay()
{
    // SDL_VIDEODRIVER goes too, since a driver forced by it could open without a display. If the
    // surface did open, the function would return and the death test would fail.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    try {
        const GlSurface surface({});
    } catch (const DesktopError& error) {
        std::fputs(error.what(), stderr);
        std::_Exit(1);
    }
}

TEST_F(DesktopDeathTest, WithoutADisplayTheWindowSaysSo)
{
    EXPECT_EXIT(openWithoutDisplay(), testing::ExitedWithCode(1), "no display");
}

TEST(WindowTest, OnlyWebAddressesReachTheBrowser)
{
    test::FakeWindow window(1, 1);
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "--help", "https://example.org/a?b"})
        window.openUrl(address);
    EXPECT_EQ(window.openedUrls, std::vector<std::string>{"https://example.org/a?b"});
}

TEST(PicturesTest, APngComesBackPremultipliedAndDamageIsAnError)
{
    Bitmap picture(2, 1);
    // In the straight alpha of PNG the second pixel is about 128, 64, 0; times 128/255 that gives
    // 64 and 32 again.
    picture.pixels = {255, 128, 0, 255, 64, 32, 0, 128};
    const auto file = std::filesystem::path(testing::TempDir()) / fmt::format("picture-{}.png", getpid());
    savePng(picture, file);
    const std::string png = Files::read(file);
    Files::remove(file);

    SdlPictureDecoder decoder;
    EXPECT_EQ(decoder.decode(png).pixels, picture.pixels);

    std::string huge = png;
    // Width and height are big-endian at bytes 16 and 20, so 2 by 1 becomes 8323074 by 8323073.
    huge[17] = huge[21] = '\x7F';
    for (const std::string& damaged : {png.substr(0, 40), huge, std::string("GIF89a"), std::string()})
        EXPECT_THROW(decoder.decode(damaged), DecodeError);
}

TEST(PicturesTest, AJpegIsDecodedUnlessItsHeaderClaimsTooMuch)
{
    using namespace std::string_literals;
    // One grey block: tables with a single code each, and a scan that says "no difference, end of block".
    const auto jpeg = [](const std::string& heightAndWidth) {
        // One code of one bit, none of the 15 longer lengths, then its symbol 0.
        const std::string oneCode = "\x01" + std::string(16, '\0');
        // The s suffix keeps the zero bytes, at which a plain literal would end.
        return "\xFF\xD8\xFF\xDB\x00\x43\x00"s + std::string(64, '\x01') + "\xFF\xC4\x00\x14\x00"s + oneCode +
               "\xFF\xC4\x00\x14\x10"s + oneCode + "\xFF\xC0\x00\x0B\x08"s + heightAndWidth + "\x01\x01\x11\x00"s +
               "\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x3F\xFF\xD9"s;
    };

    SdlPictureDecoder decoder;
    EXPECT_EQ(decoder.decode(jpeg("\x00\x01\x00\x01"s)).pixels, (std::vector<std::uint8_t>{128, 128, 128, 255}));

    // Cut off before its scan, the file could only be called damaged by the decoder itself.
    const std::string huge = jpeg("\x00\x01\x75\x30"s);
    // The size bytes say height 1 and width 0x7530, which is 30000.
    try {
        decoder.decode(huge.substr(0, huge.find("\xFF\xDA")));
        FAIL();
    } catch (const DecodeError& error) {
        EXPECT_STREQ(error.what(), "The picture is too large");
    }
}

} // namespace
} // namespace fc::desktop
