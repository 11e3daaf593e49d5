/*
 * Drives the game's screens like a player: taps by name or position, presses keys, advances the
 * scripted clock, and then looks for views and texts on the stage. The fixture's hook gives the
 * game its tutorial controller, and small helpers open selects, make dialogs and add buttons.
 * Dialogs, callouts and the Escape key share the screen's Back stack, so several tests end by
 * checking that it is empty. Most steps are followed by slide(), because views enter and leave
 * with an animation that needs time to finish.
 */
#include "minigames/MiniGameUI.h"
#include "minigames/MiniGameTutorial.h"
#include "minigames/member/MiniGameMember.h"
#include "minigames/view/VMiniGameDisplayRoot.h"
#include "minigames/view/dialogs/VMiniGameDialogMessage.h"
#include "minigames/view/dialogs/VMiniGameDialogViewStack.h"
#include "minigames/view/dialogs/VMiniGameLinkDialog.h"
#include "minigames/view/misc/VMiniGameHomeScreen.h"
#include "minigames/view/misc/VMiniGameTutorial.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "platform/runtime/Json.h"
#include "support/minigames/ScriptedGame.h"
#include "ui/containers/Callout.h"
#include "ui/controls/Button.h"
#include "ui/lists/InfiniteList.h"
#include "ui/text/IconLabel.h"

#include <gtest/gtest.h>

namespace fc::test {
namespace {

using namespace minigames;
using Gesture = TutorialOptions::Gesture;

// A spot in the top left corner, used as a tap that hits neither the dialog nor the button under
// test.
constexpr Point beside{5, 5};

struct MiniGameUITest : testing::Test, ScriptedGame {
    MiniGameUITest()
    {
        // Set before a test boots, so the game made by a second boot gets a tutorial controller
        // too.
        prepareGame = [](MiniGame& game) { game.tutorial = std::make_shared<MiniGameTutorial>(game); };
    }

    MiniGameUI& screen() { return *game().ui; }
    // Long enough for a dialog to finish sliding; 400 ms, used further down, stops in the middle
    // of it.
    void slide() { advance(700); }
    // The shortcut is sent as the release of the key with both modifiers held.
    void shortcut(int key) { send(KeyInput{.keyCode = key, .pressed = false, .control = true, .alt = true}); }
    void escape()
    {
        pressKey(Key::escape);
        slide();
    }

    // The dialog is only made here, not shown. The name is what find() looks for later, so it has
    // to differ between dialogs that a test tells apart.
    std::shared_ptr<VMiniGameDialog> dialog(const std::string& name)
    {
        auto made = game().theme().createDialogMessage();
        made->name = name;
        made->resize(400, 300);
        return made;
    }

    // The handler keeps a reference to the caller's counter, which must therefore outlive the
    // button's use.
    std::shared_ptr<ui::Button> button(Point position, int& clicks)
    {
        auto made = screen().root().layerViews->addChild(game().theme().createButton("Tap"));
        made->setPosition(position.x, position.y);
        made->click = {this, [&clicks] { ++clicks; }};
        return made;
    }

    void choose(std::string_view select, const Value& value)
    {
        tapNamed(select);
        slide();
        // The row is found by its value rather than its position, so the order of the choices does
        // not matter. Both the value and its row must exist, as the renderer is dereferenced
        // unchecked.
        auto& list = get<ui::InfiniteList<Value>>("choices");
        tap(*list.getItemRenderer(list.indexOf(value)));
        slide();
    }

    /// The values whose rows stand out as the current one when the select is opened.
    std::vector<Value> markedChoices(std::string_view select)
    {
        tapNamed(select);
        slide();
        const auto& list = get<ui::InfiniteList<Value>>("choices");
        std::vector<Value> marked;
        // Rows without a renderer are skipped, so a marked choice counts only if its row has been
        // built.
        for (int index = 0; index < std::ssize(list.items()); ++index)
            if (const auto row = list.getItemRenderer<ui::Button>(index); row && row->selected())
                marked.push_back(list.items()[index]);
        // Closes the list again, which leaves the options open for the next select.
        escape();
        return marked;
    }
};

TEST_F(MiniGameUITest, OnTheSplashTheThemeRefusesDialogsAndTheShortcutsAreIgnored)
{
    // An unreadable configuration stops the boot before the theme's init().
    Files::write(Files::bundle("config/config.json"), "{");
    launch();
    ASSERT_TRUE(advanceUntil([&] { return shows("Error loading game"); }));
    // Before its init() the theme can already make a text area, but a dialog is refused with a
    // logic error.
    EXPECT_NO_THROW(game().theme().createTextArea());
    EXPECT_THROW(game().theme().createDialogAlert(), std::logic_error);
    shortcut('O');
    shortcut('F');
    slide();
    EXPECT_FALSE(find("options") || logged("toggled stats"));
}

TEST_F(MiniGameUITest, TheSplashOutlastsAPendingHideAndGoesAtOnceAtShutdown)
{
    boot();
    screen().showSplash("Wait");
    screen().hideSplash();
    // Showing the splash again while its hide is pending cancels that hide. The earlier text is
    // not kept: the version takes the place of "Wait".
    screen().showSplash();
    screen().progressSplash(0.5);
    slide();
    screenshot("framework-splash");
    EXPECT_TRUE(shows("Version: ") && !shows("Wait"));
    // A hide at once waits like any other while one is pending.
    screen().hideSplash();
    screen().hideSplash(true);
    EXPECT_TRUE(logged("hideSplash: didn't hide"));
    EXPECT_TRUE(find("splash"));
    screen().showSplash();
    // No time is advanced after this call, so the splash has to be gone as soon as dispose()
    // returns.
    screen().dispose();
    EXPECT_FALSE(find("splash"));
}

TEST_F(MiniGameUITest, EveryKindOfDialogShowsItsText)
{
    boot();
    MiniGameTheme& theme = game().theme();
    // Waits for the dialog to arrive before it looks for the text; the kind names the screenshot
    // and tells which dialog failed.
    const auto expectShown = [this](const std::string& kind, const std::string& text) {
        slide();
        screenshot("framework-" + kind);
        EXPECT_TRUE(shows(text)) << kind;
    };

    screen().showAlert("Sold.", "Transfer");
    expectShown("alert", "Transfer");
    screen().showConfirm("Buy him?", {.price = theme.createIconLabel({}, "250")});
    expectShown("confirm", "250");
    screen().showPopup(Record{{"id", "news"}, {"title", "News"}, {"message", "A new cup"}, {"button", "Read"}});
    expectShown("popup", "A new cup");

    const auto link = theme.createLinkDialog();
    link->setup({.service = "facebook",
                 .remote = {"Rovers"},
                 .local = {"United"},
                 .displayFn = {this, [](const AccountSummary& club) { return club.name; }}});
    // The remote account's name appears in the dialog, while the local one labels the overwrite
    // button, since that is the account kept by overwriting.
    screen().showDialog(link, true);
    expectShown("link", "Rovers");
    EXPECT_EQ(link->overwrite->textLabel(), "United");

    screen().showOptions();
    expectShown("options", "ID: 7");
    // Opens the language list from within the options, so the select is checked on top of another
    // dialog.
    tapNamed("lib.languages");
    expectShown("select", game().lang->t("lib.languages.fr"));

    // Clears what the steps above left open; otherwise the last check, that closing the message
    // leaves no dialog, could not hold.
    screen().hideAllDialogs();
    screen().showRawMessage("Out of order", "Error");
    expectShown("message", "Out of order");
    tapNamed("close");
    EXPECT_FALSE(find<VMiniGameDialog>());
}

TEST_F(MiniGameUITest, TheHomeScreenOffersOnlyTheLoginsThatAreAskedFor)
{
    boot();
    const auto home = screen().root().layerViews->addChild(game().theme().createHomeScreen());
    screen().fillDisplay(*home);
    std::vector<bool> logins;
    // The callback's argument tells the logins apart: guest is tapped first and gives false,
    // Facebook gives true. The login left out of the setup keeps its button hidden.
    home->setup({.loginFacebook = true, .loginGuest = true, .connectFn = {this, [&](bool withFacebook) {
                                                                              logins.push_back(withFacebook);
                                                                          }}});
    screenshot("framework-home");
    tap(*home->buttonGuest);
    tap(*home->buttonFacebook);
    EXPECT_EQ(logins, (std::vector{false, true}));
    EXPECT_FALSE(home->buttonTarnwick->visible());
}

TEST_F(MiniGameUITest, AConfirmIsAcceptedOnlyByItsButtonAndAnAlertByAnything)
{
    boot();
    // Three ways to leave a dialog: the accept button, Escape, and a tap outside. The order
    // matters, as the loop treats the first as the accepting one.
    const std::function<void()> ways[] = {[&] { tapNamed("accept"); }, [&] { escape(); }, [&] { tap(beside); }};
    for (const auto& way : ways) {
        const auto confirm = screen().showConfirm("Sell him?");
        slide();
        EXPECT_LT(centerOf(get("reject")).x, centerOf(get("accept")).x);
        way();
        // Compares addresses, which works because the loop variable is a reference into the array:
        // true for the first way, false for the other two.
        EXPECT_EQ(await(confirm).resolved(), &way == ways);
        // Backing out rejects the promise with a reason that counts as ignorable, so callers need
        // not report it as an error.
        EXPECT_TRUE(confirm.resolved() || Err::isIgnored(confirm.reason()));

        const auto alert = screen().showAlert("Sold.", "Transfer");
        slide();
        way();
        EXPECT_TRUE(await(alert).resolved());
    }

    // The delay holds back the accept button alone. The tap on it has no effect, and the reject
    // that follows decides the promise.
    const auto delayed = screen().showConfirm("Really?", {.enableDelay = 2});
    tapNamed("accept");
    tapNamed("reject");
    EXPECT_TRUE(await(delayed).rejected());
    EXPECT_EQ(screen().back.size(), 0);
}

TEST_F(MiniGameUITest, DialogsStackAndEscapeUnstacksThem)
{
    boot();
    const auto first = dialog("first");
    screen().showDialog(first, false);
    escape();
    // True means that the player closed the dialog; being covered by another one gives false
    // below.
    EXPECT_TRUE(first->promise().value());

    // Shown twice and then covered: it holds one Back entry, and was not closed by the player this time.
    screen().showDialog(first, false);
    screen().showDialog(first, false);
    slide();
    // Covering takes the first dialog off the stage but keeps it in the stack, so one Escape
    // brings it back and the next one ends it.
    screen().showDialog(dialog("second"), true);
    slide();
    EXPECT_TRUE(find("second") && !find("first"));
    EXPECT_FALSE(first->promise().value());
    escape();
    EXPECT_TRUE(find("first") && !find("second"));
    // A single Escape suffices although the dialog was shown twice; a second Back entry would be
    // left over in the count below.
    escape();
    EXPECT_FALSE(find("first") || find("dialogOverlay"));
    EXPECT_EQ(screen().back.size(), 0);
}

TEST_F(MiniGameUITest, HidingAllDialogsIsImmediateEvenInMidSlide)
{
    boot();
    const auto cached = screen().getDialog<VMiniGameDialog>();
    screen().showDialog(cached, true);
    slide();
    screen().showDialog(dialog("sliding"), false);
    // 400 ms is less than a full slide, so the dialogs are hidden while one is still moving. The
    // repeated call must do no harm.
    advance(400);
    screen().hideAllDialogs();
    screen().hideAllDialogs();
    slide();
    EXPECT_FALSE(find<VMiniGameDialog>() || find("dialogOverlay"));
    // Hiding everything also empties the cache of dialogs, so the next request makes a new
    // instance.
    EXPECT_NE(screen().getDialog<VMiniGameDialog>(), cached);
    // A slide cut short must not block later dialogs: this one still arrives and its promise
    // resolves.
    EXPECT_TRUE(await(screen().showDialog(dialog("later"), true)).resolved() && find("later"));
}

TEST_F(MiniGameUITest, ACalloutGoesAtTheNextTapOutsideItsFilterOrOnEscape)
{
    boot();
    int clicks = 0;
    const auto target = button({600, 400}, clicks);
    enum class Away { tap, escape, code };
    for (const Away away : {Away::tap, Away::escape, Away::code}) {
        const auto callout = game().theme().createCallout("Hint");
        callout->setTarget(target.get());
        // The target is passed as the filter too: tapping it reaches the button and leaves the
        // callout up. That happens once per round, hence three clicks at the end.
        await(screen().showCallout(callout, true, target));
        EXPECT_EQ(screen().back.size(), 1);
        tap(*target);
        slide();
        EXPECT_TRUE(callout->parent());
        if (away == Away::tap)
            tap(beside);
        else if (away == Away::escape)
            escape();
        else
            screen().removeCallout(callout);
        slide();
        EXPECT_FALSE(callout->parent()) << static_cast<int>(away);
        // However the callout went, by tap, Escape or code, its Back entry must go with it; a
        // stale one would swallow a later Escape.
        EXPECT_EQ(screen().back.size(), 0) << static_cast<int>(away);
    }
    EXPECT_EQ(clicks, 3);
}

TEST_F(MiniGameUITest, TheLoadingModalCoversOnlySlowWork)
{
    boot();
    screen().withLoadingModal(delay(500));
    // The search runs for 2000 ms, well past the end of the 500 ms of work, so a cover that came
    // late would be noticed as well.
    EXPECT_FALSE(advanceUntil([&] { return find("loading"); }, 2000));
    screen().withLoadingModal(delay(3000));
    // The waits add up to 990, 1010, 2990 and 3010 ms. The cover thus appears about one second
    // after the start and goes when the 3000 ms of work end.
    for (const auto& [wait, covered] : {std::pair{990, false}, {20, true}, {1980, true}, {20, false}}) {
        advance(wait);
        EXPECT_EQ(find("loading") != nullptr, covered);
    }
}

TEST_F(MiniGameUITest, ToastsTakeTurnsAndTheNetworkSymbolDoesNotPileUp)
{
    boot();
    // Queues two toasts and reports two network errors without letting time pass in between.
    for (const char* text : {"One", "Two"}) {
        screen().showNotification(text);
        screen().showNetworkError();
    }
    advance(700);
    screenshot("framework-toast");
    EXPECT_TRUE(shows("One") && !shows("Two"));
    // The two children are the first toast and one network symbol: the second toast waits for its
    // turn, and the second error adds no further symbol.
    EXPECT_EQ(screen().root().layerModal->numChildren(), 2);
    // At 2300 ms the first toast has made way for the second, and at 3300 ms the layer is empty.
    advance(1600);
    EXPECT_TRUE(shows("Two") && !shows("One"));
    advance(1000);
    EXPECT_EQ(screen().root().layerModal->numChildren(), 0);
}

TEST_F(MiniGameUITest, TheOptionsStoreEveryChoiceAndRebootIntoANewLanguage)
{
    boot();
    shortcut('O');
    EXPECT_EQ(markedChoices("lib.languages"), std::vector<Value>{"en"});
    // Every choice is kept, the second of an opening too: the select shows the last one.
    for (const bool everyone : {true, false}) {
        choose("lib.options.messages", everyone ? "all" : "guild");
        // The choice is stored as a flag: "all" becomes true and "guild" becomes false.
        EXPECT_EQ(me().data["messagesAllowed"], everyone);
        EXPECT_EQ(markedChoices("lib.options.messages"), std::vector<Value>{everyone ? "all" : "guild"});
    }
    // Tapping the footer copies the member's ID to the clipboard.
    tapNamed("footer");
    EXPECT_EQ(window.clipboard(), "7");

    choose("lib.languages", "fr");
    // A new language restarts the game by itself, so the test waits for a second boot instead of
    // calling boot().
    ASSERT_TRUE(advanceUntil([&] { return bootCount() == 2 && isReady(); }));
    // The saved data travels as JSON text inside the request and has to be parsed once more.
    EXPECT_EQ(Json::parse(sent("/save").back()["data"].text())["language"], "fr");
    EXPECT_EQ(game().lang->language(), "fr");
}

TEST_F(MiniGameUITest, APopupIsShownAsOftenAsItsViewsAllowAndOpensOnlyWebPages)
{
    account.set("popups", Json::parse(R"([{"title":"no id"},
        {"id":"a","views":2,"message":"News","button":"Read","url":"file:///etc"},
        {"id":"page","type":"webview","url":"file:///etc"}])"));
    // The popup allows two views, so it appears after the first two boots and not after the third.
    // The count must therefore survive a restart.
    for (const bool shown : {true, true, false}) {
        boot();
        slide();
        ASSERT_EQ(shows("News"), shown);
        if (shown) {
            // Without a title, the message takes the title's room.
            const auto& popup = get<VMiniGameDialog>("popup");
            EXPECT_EQ(popup.innerT(), popup.settings.paddingT);
            screenshot("framework-popup");
            tapNamed("open");
        }
        advance(3000);
    }
    // The button was tapped twice, but its address is a file and not a web page, so nothing was
    // opened.
    EXPECT_TRUE(window.openedUrls.empty());
    // A page that the web view refused was never seen.
    EXPECT_FALSE(game().member->me->data["popupsViewed"]["page"].truthy());
}

TEST_F(MiniGameUITest, ATutorialStepLetsOnlyItsTargetBeTappedAndIsShownOnce)
{
    boot();
    int clicks = 0, strayClicks = 0;
    const auto target = button({200, 200}, clicks);
    const auto other = button({1200, 700}, strayClicks);
    const auto step = game().tutorial->trigger("first", {.text = "Tap here", .target = {target}});
    slide();
    // The step is recorded as complete once it is shown, before the player has done what it asks.
    EXPECT_TRUE(game().tutorial->isComplete("first"));
    screenshot("framework-tutorial");
    // Neither a tap on another button nor Escape gets through: the stray counter stays at 0 and
    // the step remains open.
    tap(*other);
    escape();
    EXPECT_FALSE(step.completed());
    // This one tap does two things: it clicks the button below the tutorial and completes the
    // step.
    tap(*target);
    EXPECT_TRUE(await(step).resolved());
    EXPECT_EQ(std::pair(clicks, strayClicks), std::pair(1, 0));

    boot();
    // The record outlives the boot, so triggering the step again is cancelled at once. The other
    // step is refused as not ready, because "second" has not been completed.
    EXPECT_TRUE(game().tutorial->trigger("first").reason().is(Err::CANCELLED));
    EXPECT_TRUE(game().tutorial->trigger("third", {.requirements = {"first", "second"}}).reason().is(Err::NOT_READY));
}

TEST_F(MiniGameUITest, AStepWithoutATargetIsACentredMessageAndAStepShownAgainIsDoneOnce)
{
    boot();
    MiniGameTutorial& tutorial = *game().tutorial;
    for (const char* text : {"Welcome", "Welcome back"}) {
        // Unlike trigger(), show() displays a step that is complete already. Showing it again must
        // not complete it a second time, which would log a message.
        tutorial.show("welcome", {.text = text, .trigger = Gesture::tap});
        slide();
        EXPECT_TRUE(screen().tutorial->zone().empty());
    }
    EXPECT_TRUE(tutorial.isComplete("welcome"));
    EXPECT_FALSE(logged("already completed"));

    // An explicit completion of a completed step is harmless but logged.
    tutorial.complete("welcome");
    EXPECT_TRUE(logged("already completed"));

    // Before a login there is nobody to record steps for.
    game().member->me = nullptr;
    // Without a member these calls must neither crash nor record anything, and isComplete()
    // answers false.
    tutorial.complete("welcome");
    tutorial.uncomplete("welcome");
    EXPECT_FALSE(tutorial.isComplete("welcome"));
}

TEST_F(MiniGameUITest, ATutorialStepWaitsForItsActionOrItsSkipButNotForAnOldTap)
{
    boot();
    MiniGameTutorial& tutorial = *game().tutorial;
    int clicks = 0;
    const auto target = button({200, 200}, clicks);
    // Replaces the counting handler with one whose promise takes 2000 ms, which is what
    // waitForPromise waits for.
    target->click = {this, [] { return delay(2000); }};

    const auto replaced =
        tutorial.show("a", {.text = "A", .target = {TutorialOptions::Object()}, .trigger = Gesture::tap});
    slide();
    EXPECT_TRUE(screen().tutorial->zone().empty());
    // Takes the place of step "a", whose promise stays open: the tap beside the target must not be
    // credited to the replaced step.
    const auto waiting = tutorial.show("b", {.text = "B", .target = {target}, .waitForPromise = true});
    tap(beside);
    tap(*target);
    // 1500 of the handler's 2000 ms have passed, so the tap alone has not completed the step yet.
    advance(1500);
    EXPECT_FALSE(replaced.completed() || waiting.completed());
    EXPECT_TRUE(await(waiting).resolved());

    const auto skipped = tutorial.show("c", {.text = "C", .target = {target}});
    // The skip button is not there after 29 seconds and tapNamed() has to wait for it. Skipping
    // rejects the step, removes the tutorial and leaves the Back handling enabled.
    advance(29000);
    EXPECT_FALSE(find("next"));
    tapNamed("next");
    EXPECT_TRUE(await(skipped).rejected());
    EXPECT_TRUE(!find("tutorial") && screen().back.enabled);
}

TEST_F(MiniGameUITest, AStepThatFramesAnAreaStandsForItsOwnTriggerSoItsSkipNeedsTheSecurity)
{
    boot();
    MiniGameTutorial& tutorial = *game().tutorial;
    for (const bool security : {true, false}) {
        const auto step =
            tutorial.show("area", {.text = "Area", .target = {Rect{200, 200, 100, 100}}, .skipSecurity = security});
        // 31 seconds are past the moment when a skip appears. A bare rectangle has no view to act
        // on, so the button depends on skipSecurity here, and the step stays open in both rounds.
        advance(31000);
        EXPECT_EQ(find("next") != nullptr, security) << security;
        EXPECT_FALSE(step.completed());
    }
}

} // namespace
} // namespace fc::test
