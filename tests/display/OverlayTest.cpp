/*
 * Drives the alert, the banner and the log viewer on a rendered stage as a player would, by tap,
 * drag, wheel and key. A test opens an overlay, moves time on with advance so that its opening
 * movement is over, then acts and looks at the stage, the clipboard or the promise that show
 * returned. That promise stays incomplete while the overlay waits for its answer, so completed()
 * tells an open question from a closed one.
 */
#include "display/Alert.h"
#include "display/Banner.h"
#include "display/LogViewer.h"
#include "foundation/log/Log.h"
#include "platform/runtime/tween/TweenClock.h"
#include "platform/scene/Quad.h"
#include "platform/scene/text/TextField.h"
#include "support/desktop/RenderedStage.h"

#include <gtest/gtest.h>

namespace fc::test {

namespace {

using namespace display;

struct OverlayTest : testing::Test, RenderedStage {
    Rect areaOf(std::string_view name) { return get(name).getBounds(&stage); }
};

TEST_F(OverlayTest, AnAlertIsSizedByDensityAndFollowsAResize)
{
    // The screen facts are set before the alert opens, and the window takes its new size only
    // after, so the positions below must come from the resize.
    window.screenFacts = {2340, 1080, 420};
    UIContainer::open<Alert>(stage, 400, 200)->showConfirm("Sell this player?", "Transfer");
    window.resize(2340, 1080);
    advance(400);

    // With 702 on either side of 2340, 936 is left, which is 400 times 2.34. The same factor turns
    // the height of 200 into the 468 of the next line.
    EXPECT_EQ(get("box").localToGlobal({}), (Point{702, 161}));
    EXPECT_EQ(get("No").y(), 468 + 5 + 145);
    // This point is far from the box, so the hit shows that the alert covers the resized stage out
    // to its corner.
    EXPECT_TRUE(stage.hitTest({2300, 1070})->isInside(get("alert")));
    screenshot("alert-dense");
}

TEST_F(OverlayTest, AnAlertTakesEveryTouchAndAnswersWithTheFirstButtonPressed)
{
    int gameTouches = 0;
    // The quad fills the stage below the alert, so a touch that got past the alert would have
    // something to hit and would be counted.
    root().add<scene::Quad>(1280, 720);
    stage.signalTouch.add(this, [&] { ++gameTouches; });
    const auto accepted = UIContainer::open<Alert>(stage, 400, 200)->showConfirm("Sell this player?");
    advance(400);

    tap({5, 5});
    // A press that is released away from its button is no answer. The tap on No is therefore the
    // first real press, and the later tap on Yes must not change it.
    drag(centerOf(get("Yes")), {5, 5});
    tap(get("No"));
    tap(get("Yes"));
    EXPECT_EQ(gameTouches, 0);
    // The answer is held back until the alert has finished closing.
    EXPECT_FALSE(accepted.completed());
    advance(400);
    EXPECT_FALSE(accepted.value());
    EXPECT_EQ(stage.overlay().numChildren(), 0);
}

TEST_F(OverlayTest, TheTopmostOverlayTakesTheBackKeyBeforeTheGame)
{
    int gameKeys = 0;
    // The game's own Back handlers listen above the device's.
    stage.signalKeyDown.add(
        this, [&] { ++gameKeys; }, 1);
    const auto asked = UIContainer::open<Alert>(stage, 400, 200)->showConfirm("Sell this player?");
    const auto sheet = [&](const std::string& text) {
        const auto alert = UIContainer::open<Alert>(stage, 400, 200);
        alert->dismissible = true;
        return alert->showOptions({"Buy", "Cancel"}, text);
    };
    const auto lower = sheet("Buy this item?");
    const auto upper = sheet("Really?");
    UIContainer::open<Banner>(stage)->show("Copied");
    advance(400);

    // The banner was opened last but takes no key, so Escape closes the upper sheet, and a single
    // press leaves the lower one open.
    pressKey(Key::escape);
    advance(400);
    EXPECT_EQ(upper.value(), "") << "dismissed without a choice";
    EXPECT_FALSE(lower.completed());
    pressKey(Key::back);
    advance(400);
    EXPECT_EQ(lower.value(), "");
    EXPECT_EQ(gameKeys, 0);
    // An alert that stands for no sheet leaves the key alone.
    pressKey(Key::back);
    advance(400);
    EXPECT_FALSE(asked.completed());
    EXPECT_EQ(gameKeys, 1);

    UIContainer::open<LogViewer>(stage);
    // The plain alert is still open here, yet the log viewer takes this press: it closes, and the
    // game's count stays at 1.
    pressKey(Key::back);
    advance(100);
    EXPECT_FALSE(find("log"));
    EXPECT_EQ(gameKeys, 1);
}

TEST_F(OverlayTest, AnAlertGrowsForALongMessage)
{
    UIContainer::open<Alert>(stage, 400, 100)->show("1<br>2<br>3<br>4<br>5<br>6", "Title");
    advance(400);
    // Six lines do not fit the height of 100 asked for. Without growth the message would run into
    // the button below it.
    EXPECT_LT(areaOf("message").bottom(), areaOf("OK").y);
}

TEST_F(OverlayTest, OverlaysFinishTheirMovementWhenARebootKillsTheTweens)
{
    const auto alert = UIContainer::open<Alert>(stage);
    const auto dismissed = alert->show("Error loading game");
    // The tweens are killed before any time passes, so the opening has not moved yet. The alert
    // must still end fully opaque, and after the second kill its closing must still resolve the
    // promise.
    loop.tweens().killAll();
    advance(400);
    EXPECT_EQ(get("box").parent()->alpha(), 1);
    tap(get("OK"));
    loop.tweens().killAll();
    advance(400);
    EXPECT_TRUE(dismissed.resolved());
}

TEST_F(OverlayTest, ABannerGoesWithTimeOrWithAClick)
{
    // Shown for two seconds with clicks ignored: at 1900 ms the tap has changed nothing, and at
    // 2400 ms the time is up.
    const auto timed = UIContainer::open<Banner>(stage)->show("Copied", 2, false);
    advance(400);
    EXPECT_NEAR(areaOf("banner").bottom(), 720 - 80, 1);
    tap({640, 620});
    advance(1500);
    EXPECT_FALSE(timed.completed());
    advance(500);
    EXPECT_TRUE(timed.resolved());

    const auto untimed = UIContainer::open<Banner>(stage)->show("Copied");
    // Without a duration the banner outlasts five seconds, and the same tap that the timed one
    // ignored now closes it.
    advance(5000);
    tap({640, 620});
    advance(400);
    EXPECT_TRUE(untimed.resolved());
}

TEST_F(OverlayTest, TheLogViewerLaysOutOnePageAndFollowsTheEndUntilTouched)
{
    Log& log = Log::named("Test");
    for (int line = 0; line < 2000; ++line)
        log.info("line", line, line % 50 == 49 ? std::string(40, 'w') + " " + std::string(150, 'x') : "");
    UIContainer::open<LogViewer>(stage);
    advance(100);
    const auto& text = get<scene::TextField>("log");
    screenshot("log-viewer");
    EXPECT_TRUE(text.text().find("line 1999") != std::string::npos);
    // Of 2000 lines only about a page is put in the text field, while the clipboard receives the
    // whole log.
    EXPECT_LT(std::ranges::count(text.text(), '\n'), 60);
    EXPECT_EQ(window.clipboard(), Log::logs());

    // The tap stops the page from following the end. New lines still reach the clipboard.
    tap(text);
    const std::string page = text.text();
    log.info("later");
    advance(100);
    EXPECT_EQ(text.text(), page);
    EXPECT_EQ(window.clipboard(), Log::logs());
    wheel(centerOf(text), 100);
    EXPECT_TRUE(text.text().find("line 1680") != std::string::npos);

    // A new error message heads the log, and the lines that follow are all still there.
    Log::setErrorMessage("Uncaught Error: boom");
    log.info("last");
    advance(100);
    EXPECT_EQ(window.clipboard(), Log::logs());
    // A large negative step goes to the newest line and stops there, so one step back still leaves
    // the last lines in view.
    wheel(centerOf(text), -100000);
    wheel(centerOf(text), 1);
    EXPECT_TRUE(text.text().find("later") != std::string::npos && text.text().ends_with("last")) << text.text();
    // The error message belongs to Log itself and would otherwise head the logs of later tests.
    Log::setErrorMessage(std::nullopt);

    tap(get("close"));
    log.info("closed");
    advance(200);
    // A closed viewer no longer copies new lines to the clipboard.
    EXPECT_NE(window.clipboard(), Log::logs());
}

} // namespace

} // namespace fc::test
