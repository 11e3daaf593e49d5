/*
 * Checks how the display fits its design space to the window, and what losing focus does to a
 * running game. Each test boots a scripted game through the fixture. It then drives window size,
 * activity and time, and reads the outcome from the display and the audio volume.
 */
#include "minigames/MiniGameDisplay.h"

#include "minigames/view/VMiniGameDisplayRoot.h"
#include "platform/runtime/Audio.h"
#include "platform/scene/Host.h"
#include "support/minigames/ScriptedGame.h"

#include <gtest/gtest.h>

namespace fc::minigames {
namespace {

struct DisplayTest : testing::Test, test::ScriptedGame {
    DisplayTest() { boot(); }

    MiniGameDisplay& display() { return *game().display; }

    Point designSpaceOf(int width, int height)
    {
        Point space;
        // Writes to a local by reference, so the signal has to fire inside resize, before this
        // method returns.
        display().signalResized.addOnce(this, [&](double w, double h) { space = {w, h}; });
        window.resize(width, height);
        return space;
    }
};

TEST_F(DisplayTest, TheDesignSpaceCoversTheScreen)
{
    // The smaller window-to-design ratio sets the scale and the other axis grows, rounded up:
    // 1080/1920 = 0.5625, and 1920/0.5625 = 3413.3 becomes 3414.
    const struct {
        int width, height;
        Point space;
        double scale;
    } cases[] = {{1280, 720, {1920, 1080}, 2.0 / 3},    {1280, 800, {1920, 1200}, 2.0 / 3},
                 {2960, 1440, {2220, 1080}, 4.0 / 3},   {2340, 1080, {2340, 1080}, 1},
                 {2048, 1536, {1920, 1440}, 16.0 / 15}, {1080, 1920, {1920, 3414}, 0.5625}};
    for (const auto& [width, height, space, scale] : cases) {
        EXPECT_EQ(designSpaceOf(width, height), space) << width << 'x' << height;
        EXPECT_DOUBLE_EQ(display().root->scaleY(), scale);
    }
}

TEST_F(DisplayTest, TheNearestShapeAndThenTheNearestAreaIsChosen)
{
    // For 1366x768 the two 16:9 sizes tie on shape and 1280x720 is nearer in area; 1366 /
    // (768/720) = 1280.6 becomes 1281.
    display().sizes = {{1920, 1080}, {1024, 768}, {1280, 720}};
    EXPECT_EQ(designSpaceOf(1366, 768), (Point{1281, 720}));
    EXPECT_EQ(designSpaceOf(2560, 1440), (Point{1920, 1080}));
    EXPECT_EQ(designSpaceOf(2000, 2000), (Point{1024, 1024}));
    display().sizes.clear();
    EXPECT_EQ(designSpaceOf(800, 600), (Point{800, 600}));
}

TEST_F(DisplayTest, TheBackgroundPausesAndSilencesTheGame)
{
    // Joined with "or", so a false result proves both that the instance is paused and that the
    // sound is off.
    const auto running = [this] { return display().instance->isStarted() || Audio::installed().masterVolume() > 0; };
    window.setActive(false);
    jump(599000);
    EXPECT_FALSE(running());

    // Back and away again before the game has resumed.
    window.setActive(true);
    window.setActive(false);
    advance(100);
    EXPECT_FALSE(running());

    window.setActive(true);
    // Longer than the ten-minute limit, so a countdown left over from the background would stop
    // the display here.
    jump(700000);
    EXPECT_TRUE(display().instance->isStarted());
    EXPECT_EQ(Audio::installed().masterVolume(), 1);
    EXPECT_FALSE(display().stopped());
}

TEST_F(DisplayTest, TenMinutesInTheBackgroundEndTheProgram)
{
    window.setActive(false);
    jump(600000);
    advance(500);
    EXPECT_TRUE(display().stopped());
    EXPECT_TRUE(loop.quitting());
}

} // namespace
} // namespace fc::minigames
