/*
 * Plays the game's shell as a player would: pages and the back key, header counters, menu badges,
 * toasts, dialogs, advice, and the layout in four screen sizes. The tests share one fixture, which
 * joins a gtest fixture with test::Journey and reaches the running game through cmain(), so
 * start() has to come before the helpers are used. A step acts by a tap, a key or a direct
 * controller call, then frames() or advance() lets the game react, and only then are the page's
 * name, the shown texts or the model compared. The renaming tests also log in to the server as a
 * second client, to hold the device's figures against the server's.
 */
#include "foundation/utils/StringUtils.h"
#include "foundation/utils/TimeUtils.h"
#include "game/controller/CMember.h"
#include "game/controller/CSounds.h"
#include "game/controller/GXLang.h"
#include "game/controller/city/CBuildings.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/presenters/CityPresenter.h"
#include "game/model/city/City.h"
#include "game/view/common/VModalList.h"
#include "game/view/common/VNotification.h"
#include "game/view/common/VSpendConfirm.h"
#include "game/view/common/VUsernameDialog.h"
#include "game/view/errors/VErrorStack.h"
#include "game/view/help/VAdvise.h"
#include "game/view/menu/VHome.h"
#include "game/view/menu/VMenuTile.h"
#include "game/view/shell/VHeader.h"
#include "game/view/shell/VUI.h"
#include "game/view/team/VTeamName.h"
#include "game/view/theme/Theme.h"
#include "game/view/tutorial/VTutorial.h"
#include "game/viewcontroller/VCMenu.h"
#include "game/viewcontroller/VCUI.h"
#include "game/viewcontroller/city/VCCity.h"
#include "game/viewcontroller/team/VCTeam.h"
#include "minigames/MiniGameErrors.h"
#include "minigames/MiniGameTutorial.h"
#include "minigames/view/VMiniGameDisplayRoot.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Numbers.h"
#include "support/game/Journey.h"
#include "support/server/TestClient.h"
#include "ui/containers/Scroller.h"
#include "ui/controls/Select.h"
#include "ui/text/Input.h"
#include "ui/text/Text.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

using Entry = VLateralMenu::Entry;

// A page without content, named by its template letter. Each letter makes a type of its own, so
// one test can open several pages by type and tell them apart through page().
template <char letter>
struct Page : VPage {
    // Assigning a char makes a string of that one character, so Page<'A'> is reported as "A".
    explicit Page(CMain& cmain) : VPage(cmain) { name = letter; }
};

struct ShellJourney : testing::Test, test::Journey {
    // This accessor and the ones after it follow the game's pointers directly, so they are valid
    // only between start() and the end of the game.
    VCUI& vcui() { return *cmain().vcui; }
    VUI& shell() { return *vcui().vui; }
    // The shell has no current view while the city shows. The word "city" is therefore the answer
    // for "no page open", not the name of a page.
    std::string page() { return shell().views->current ? shell().views->current->name : "city"; }
    VCurrency& counter(Currency::Kind kind) { return *shell().header->currencies->counter(kind); }
    std::string text(std::string_view key, const Value& params = {}) { return cmain().gxlang->t(key, params); }

    // Opens the page through showPage() and runs frames, so that the page is the current one by
    // the time the caller looks. Tests that need two changes in one turn put the other call before
    // this one.
    template <char letter>
    void open()
    {
        vcui().showPage<Page<letter>>();
        frames();
    }

    /// Gives the page that it leads to.
    std::string back()
    {
        // Sends the real key instead of calling the view stack, so that whatever else listens to
        // the back key takes part too.
        pressKey(Key::escape);
        frames();
        return page();
    }

    // The menu scrolls, so the button is centred first and the tap lands on it whatever the
    // screen's height. The 400 ms at the end count towards the timings of the callers.
    void tapMenu(Entry entry)
    {
        get<ui::Scroller>("lateralMenu").centerToChild(*shell().menu->button(entry));
        tap(*shell().menu->button(entry));
        advance(400);
    }

    // Updates the menu itself before it looks, because tests change the model directly. It
    // therefore cannot tell whether the game would have refreshed the badge on its own; a test
    // about that has to search the button without it.
    bool hasBadge(Entry entry)
    {
        shell().menu->update();
        return find<VNotification>({}, shell().menu->button(entry).get());
    }
};

TEST_F(ShellJourney, StartsOnTheHomePageWhoseFirstCardLeadsToTheCity)
{
    start();
    EXPECT_EQ(page(), "home");
    for (const char* key : {"home.building.noUpgrade", "buildings.types.training.tooltip", "leagues.actions.start"})
        EXPECT_TRUE(shows(text(key))) << key;
    EXPECT_TRUE(find("card.recruiterPoints"));
    // Home goes without the money counter and the advice. Their absence here and their presence
    // after the tap show that the header and the city really changed, and not just the page's
    // name.
    EXPECT_FALSE(find("counter.money"));
    EXPECT_FALSE(find("advice"));

    tapNamed("card.money");
    advance(600);
    EXPECT_EQ(page(), "city");
    EXPECT_TRUE(find("counter.money"));
    EXPECT_TRUE(find("teamName"));
    EXPECT_TRUE(find("advice"));
}

TEST_F(ShellJourney, APlayerGivenTheAddressThatAServerOnIPv6PrintsPlaysThere)
{
    // The server moves before the start, since the game is given the host's address as a start
    // option.
    server.moveTo("[::1]");
    // An IPv6 host stands in brackets in a URL, because its own colons would otherwise run into
    // the one before the port.
    ASSERT_TRUE(server.url().starts_with("http://[::1]:")) << server.url();
    start({.host = server.url()});
    EXPECT_EQ(page(), "home");
    // The club shown is the one that server keeps.
    double premium = -1;
    // The callback copies the server's figure out. The premium stays at -1 if no member was
    // edited, and the comparison then fails instead of passing on two zeros.
    server.editMember(me().memberId, [&](server::World&, server::Member& member) { premium = member.premium; });
    EXPECT_EQ(city().premium(), premium);
}

// A page opened again moves to the top instead of being stacked twice: home, A, B, C becomes home,
// B, C, A. Going back then gives C, B and home. Had A kept its former place as well, the third
// step would give A.
TEST_F(ShellJourney, GoesBackThroughPagesInTheOrderOfTheirFirstOpening)
{
    start();
    vcui().showStadium();
    open<'A'>();
    open<'B'>();
    open<'C'>();
    open<'A'>();
    // Adds the training counter to the header for the page now open, which is A. It belongs to
    // that page, so the first step back has to take it away.
    vcui().showCurrency(Currency::TRAINING);
    EXPECT_EQ(page(), "A");
    EXPECT_EQ(back(), "C");
    EXPECT_FALSE(find("counter.trainingPoints")) << "The counter of the page left stayed.";
    EXPECT_EQ(back(), "B");
    EXPECT_EQ(back(), "home");
}

// The opener of a page sets its title, its team and its counters; going back must not lend them to the page before.
TEST_F(ShellJourney, APageThatComesBackShowsItsOwnTitleTeamAndCounters)
{
    start();
    VCTeam& first = VCTeam::first(cmain());
    VCTeam& junior = VCTeam::junior(cmain());
    // One return from a page to the page before it. openBefore opens the page that must come back,
    // openLeft the one that the back key leaves.
    struct Case {
        std::string name;
        std::function<void()> openBefore, openLeft;
        /// Empty for the team's name.
        std::string titleKey;
        // Chooses which team the header must name after the return: the junior team or the first
        // team.
        bool juniorInHeader;
        std::optional<Currency::Kind> kept, gone;
    };
    // In the second row, for example, the strategy page must come back with its own title and the
    // heals counter, while the recruiter counter that came with the auctions must be gone. An
    // empty optional means that the row makes no claim about a counter.
    const std::vector<Case> cases{
        {"menu after training", [this] { cmain().vcmenu->show(); }, [&] { first.showTraining(); }, "", false,
         std::nullopt, Currency::TRAINING},
        {"strategy after auctions", [&] { first.showStrategy(); }, [&] { first.showAuctions(); },
         "buildings.types.strategy.tooltip", false, Currency::HEALS, Currency::RECRUITER},
        {"home after the juniors", [this] { cmain().vcmenu->showHome(); }, [&] { junior.showStrategy(); }, "", false,
         std::nullopt, std::nullopt},
        {"juniors after the ranking", [&] { junior.showStrategy(); }, [&] { first.showRanking(); }, "teams.junior",
         true, std::nullopt, std::nullopt},
    };
    for (const Case& shown : cases) {
        // Every row sets out from home by way of the city, so that pages left open by the row
        // before do not decide the result.
        vcui().showStadium();
        cmain().vcmenu->showHome();
        shown.openBefore();
        frames();
        // The page to leave gets half a second to open. Were the key pressed in the same turn, it
        // might leave the page before it instead.
        shown.openLeft();
        advance(500);
        back();

        const VHeader& header = *shell().header;
        // A hidden title counts as empty: the field may still hold an old text, and only what the
        // player sees matters.
        EXPECT_EQ(header.pageTitle->visible() ? header.pageTitle->text() : "",
                  shown.titleKey.empty() ? "" : text(shown.titleKey))
            << shown.name;
        // Title and team name take turns in the header, so the name must show in exactly the rows
        // whose title is empty.
        EXPECT_EQ(header.teamName->visible(), shown.titleKey.empty()) << shown.name;
        EXPECT_EQ(header.teamName->team(), shown.juniorInHeader ? me().juniorTeam : me().team) << shown.name;
        if (shown.kept) {
            EXPECT_TRUE(counter(*shown.kept).visible()) << shown.name;
        }
        if (shown.gone) {
            EXPECT_FALSE(counter(*shown.gone).visible()) << shown.name;
        }
    }
}

// The title of a page that waits for its data shows at once; when they do not come, no page opens and none keeps it.
TEST_F(ShellJourney, APageThatLoadsShowsItsTitleAtOnceAndGivesItUpWhenNothingComes)
{
    start();
    cmain().vcmenu->show();
    frames();
    // Nothing is awaited between the call and the next check, so the title has to be set in the
    // same turn as the request, before the page's data can have come.
    cmain().vcmenu->showBank();
    EXPECT_EQ(shell().header->pageTitle->text(), text("lib.payments.title"));
    advance(1000);
    EXPECT_EQ(page(), "bank");
    back();

    // With the server down, the request for the records must fail. Both lines that the failure
    // logs are announced before the page is asked for.
    server.stop();
    for (const char* line : {"request.failed", "IOErrorEvent"})
        expectError(line);
    VCTeam::first(cmain()).showRecords();
    EXPECT_EQ(shell().header->pageTitle->text(), text("teams.attributes.palmares"));
    advance(2000);
    // The bank was left by the back key, so the menu is the page that was open when the failed one
    // was asked for, and it has to stay.
    EXPECT_EQ(page(), "menu");
    EXPECT_FALSE(shell().header->pageTitle->visible());
}

TEST_F(ShellJourney, TheBackKeyNeverLeavesAnEmptyScreen)
{
    start();
    // Marks the advice lesson as done, so that it does not come up over the city and take a share
    // in the counts and key presses below.
    cmain().tutorial->complete("help");
    // Counts what the back key can still act on. Opening A and B leaves the count as it was, so
    // pages do not add an entry each, and going to the city takes exactly one away.
    const int entries = cmain().cui->back.size();
    open<'A'>();
    open<'B'>();
    EXPECT_EQ(cmain().cui->back.size(), entries);

    vcui().showStadium();
    EXPECT_EQ(cmain().cui->back.size(), entries - 1);
    EXPECT_EQ(back(), "city");
    // The build list lies over the city without being a page, so page() says "city" before and
    // after the key. The search for VModalList is what proves that the key closed it.
    vcui().showBuild();
    EXPECT_EQ(back(), "city");
    EXPECT_FALSE(find<VModalList>());

    // Leaving for the city must not take along a page that is opened in the same turn.
    open<'A'>();
    vcui().showStadium();
    open<'B'>();
    EXPECT_EQ(page(), "B");
    // At most home, A and B can be on the stack, so four presses go past the last page. Even then
    // the key must not drop the player into the city.
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(back(), "city");
}

TEST_F(ShellJourney, TheCityComesBackFromAMatchHiddenBehindTheOpenPage)
{
    start();
    // Takes the city away as a match does. showCity() then only makes it ready to be seen again:
    // page A still covers it, and it appears once showStadium() has closed the page.
    cmain().presenters.city->hideCity();
    open<'A'>();
    cmain().presenters.city->showCity();
    EXPECT_FALSE(find("city"));
    vcui().showStadium();
    EXPECT_TRUE(find("city"));
}

TEST_F(ShellJourney, LockedMenuButtonsSayWhyForTwoSeconds)
{
    start();
    // Builds the same sentence that the game shows, in the current language, with the stadium
    // level that the locked button asks for.
    const auto stadium = [&](int level) { return text("error.building.upgradeMain", Record{{"level", level}}); };
    // The guild's level is read from the building's data, so the expected sentence and the level
    // set further down follow that data.
    const int guildLevel = Building("guild").typeData()->getNextInstanceRequiredLevel(0);
    const std::pair<Entry, std::string> cases[]{{Entry::cup, text("error.hcup.notQualified")},
                                                {Entry::exhibition, stadium(4)},
                                                {Entry::guild, stadium(guildLevel)}};
    for (const auto& [entry, reason] : cases) {
        tapMenu(entry);
        screenshot("shell-locked");
        // With the 400 ms of tapMenu() this makes 1.9 s, just inside the two seconds of the
        // callout. The 1.2 s that follow bring it to 3.1 s, well past them.
        advance(1500);
        EXPECT_TRUE(shows("(" + reason + ")")) << reason;
        EXPECT_EQ(page(), "home");
        advance(1200);
        EXPECT_FALSE(find("menuCallout"));
    }

    // With the stadium high enough, the next obstacle has to be named: the guild's own building,
    // which must reach level 1.
    setBuildingLevel("main", guildLevel);
    tapMenu(Entry::guild);
    EXPECT_TRUE(shows(text("error.building.upgradeGuild", Record{{"level", 1}})));
}

TEST_F(ShellJourney, BadgesShowWhatIsWaiting)
{
    start();
    EXPECT_TRUE(hasBadge(Entry::stadium));
    EXPECT_TRUE(hasBadge(Entry::league));
    EXPECT_FALSE(hasBadge(Entry::guild));

    setBuildingLevel("training", 1);
    // The training badge appears from nine tenths of the storage on: 0.89 of the maximum shows
    // nothing, 0.9 itself already counts.
    for (const double share : {0.89, 0.9}) {
        city().setBalance(Currency::TRAINING, city().trainingPointsMax() * share);
        EXPECT_EQ(hasBadge(Entry::training), share == 0.9);
    }
    // A badge that counts something shows the number, here the three auctions, as its text.
    me().team->setNotification("auctions", 3);
    EXPECT_EQ(get<VNotification>({}, shell().menu->button(Entry::recruit).get()).label->text(), "3");

    // A page that joins the stack refreshes the badges, whoever added it.
    city().setBalance(Currency::TRAINING, 0);
    shell().views->addView(cmain().cui->getView<Page<'T'>>());
    frames();
    // Searched directly and not with hasBadge(), whose own update would remove the badge and hide
    // whether the new page had done it.
    EXPECT_FALSE(find<VNotification>({}, shell().menu->button(Entry::training).get()));
}

// Bound again while a page is open, as after joining a guild, the shell is at home until the next page opens.
TEST_F(ShellJourney, TheShellBoundAgainOverAPageIsAtHomeUntilTheNextPage)
{
    start();
    ASSERT_EQ(page(), "home");
    vcui().show();
    // home() speaks of the header's state and not of the page called "home": the money counter
    // shows here, which that page hides, although the page is still on the stack.
    EXPECT_TRUE(shell().header->home());
    EXPECT_TRUE(find("counter.money"));
    cmain().vcmenu->show();
    frames();
    EXPECT_FALSE(shell().header->home());
    EXPECT_FALSE(find("counter.money"));
}

TEST_F(ShellJourney, AFullBankTurnsItsCounterRedAndSaysSoOnlyInTheCity)
{
    start();
    ccity().ccurrencies->addMoney(city().moneyMax() * 2, true);
    // Three seconds with a full bank bring no callout on the home page, so being full is not
    // enough; the city has to be in view as well.
    advance(3000);
    EXPECT_FALSE(find("bankFull"));

    cmain().tutorial->complete("help");
    vcui().showStadium();
    advance(500);
    screenshot("shell-bank-full");
    EXPECT_TRUE(find("bankFull"));
    // Twice the capacity still fills the bar only once.
    VCurrency& money = counter(Currency::MONEY);
    // The money counter's width less 91 is the length of a full bar, so equality means full and
    // not overflowing.
    EXPECT_EQ(get("bar", &money).width(), money.w() - 91);
    EXPECT_EQ(money.label->color(), 0xFF0000u);
    // Premium has no capacity, hence neither a bar nor a red figure.
    EXPECT_FALSE(find("bar", &counter(Currency::PREMIUM)));
    EXPECT_EQ(counter(Currency::PREMIUM).label->color(), scene::white);
    // Tries both sides of the limit: one coin below the capacity the figure is white and the bar
    // falls short, while at the capacity itself the figure is red and the bar full.
    for (const auto& [balance, red] : {std::pair{city().moneyMax() - 1, false}, {city().moneyMax(), true}}) {
        city().setBalance(Currency::MONEY, balance);
        // The signal is sent by hand and the counter read straight after it, without a frame
        // between, so the counter has to redraw on the signal itself.
        city().signalMoney.dispatch();
        EXPECT_EQ(money.label->color(), red ? 0xFF0000u : scene::white) << balance;
        EXPECT_EQ(get("bar", &money).width() < money.w() - 91, !red) << balance;
    }

    open<'A'>();
    advance(500);
    EXPECT_FALSE(find("bankFull"));
}

// Where the city shows only in passing, within one turn, the callout would flash and fade away at once.
TEST_F(ShellJourney, AFullBankSaysNothingWhereTheCityOnlyPassesBy)
{
    start();
    cmain().tutorial->complete("help");
    grant({.money = 1e9});
    // Looks before the first frame and again after each of the following ones. A callout that
    // shows for a single frame would slip past one look at the end.
    const auto flashes = [&] {
        for (int frame = 0; frame < 10; ++frame, frames())
            if (find("bankFull"))
                return true;
        return false;
    };
    EXPECT_FALSE(flashes()) << "at the start";
    const std::vector<std::pair<std::string, std::function<void()>>> routes{
        {"on to a page", [&] { cmain().vcmenu->show(); }},
        {"under a tutorial step", [&] { cmain().tutorial->show("end"); }},
    };
    // The city is shown and covered again without a frame between the two calls, which is how it
    // passes by in the game.
    for (const auto& [name, route] : routes) {
        vcui().showStadium();
        route();
        EXPECT_FALSE(flashes()) << name;
        // Takes the tutorial step away again, so that it covers neither the next route nor the
        // final check.
        cmain().tutorial->hide();
        advance(500);
    }
    // The counterpart to the routes: with the same full bank, the city left in view does bring the
    // callout. Without it the test would also pass if the callout never showed.
    vcui().showStadium();
    advance(500);
    EXPECT_TRUE(find("bankFull")) << "It no longer says so in the city.";
}

TEST_F(ShellJourney, RewardsFlyAtMostFiftyIconsOfEachCurrency)
{
    start();
    vcui().showStadium();
    const auto& layer = *cmain().cui->root().layerModal;
    const int before = layer.numChildren();
    // Three gems stay three icons and 120 coins are cut to fifty, which makes the 53 children
    // counted next. All of them are added at once, before any time passes.
    const Promise<> flight = vcui().flyReward({.premium = 3, .money = 120});
    EXPECT_EQ(layer.numChildren(), before + 53);
    // Gems fly first, then coins.
    const std::pair<std::shared_ptr<scene::DisplayObject>, Currency::Kind> flyers[]{
        {layer.getChildAt(before), Currency::PREMIUM}, {layer.getChildAt(before + 52), Currency::MONEY}};
    advance(1000);
    screenshot("shell-reward");
    EXPECT_TRUE(await(flight).resolved());
    EXPECT_EQ(layer.numChildren(), before);
    // The icons have left the layer by now and live on through the shared pointers taken above.
    // The gem was the first child and the coin the last, at 3 + 50 - 1 = 52 places after the
    // former end.
    for (const auto& [icon, kind] : flyers) {
        // Measured from the root, so that the counter's icon and the flying one are compared in
        // the same coordinates. Less than one unit of distance counts as arrived.
        const Point target = counter(kind).icon->getBounds(&cmain().cui->root()).center();
        EXPECT_LT((icon->position() - target).length(), 1) << Currency::name(kind);
    }
}

// Runs the test once for each language, which is the parameter.
struct JoinedErrors : ShellJourney, testing::WithParamInterface<std::string> {};

// A failure that the game introduces with its own sentence reads as two sentences in every language.
TEST_P(JoinedErrors, ReadAsSentences)
{
    start({.language = GetParam()});
    const GXLang& lang = *cmain().gxlang;
    for (const char* lead : {"lib.error.payment.failed", "lib.payments.error.items"}) {
        game().errors->handleError(Err(Err::UNKNOWN_ERROR), lang.t(lead));
        advance(500);
        // The game's sentence comes first, then the error's own, with one space between them. A
        // lead without its final stop, or a doubled space, would show in the comparison or the
        // picture.
        const std::string expected = lang.t(lead) + " " + lang.t("lib.error.unknownError");
        EXPECT_TRUE(shows(expected)) << lead;
        screenshot(std::string("joined-error-") + lead + "-" + GetParam());
        // Each message is closed before the next, so that the text found belongs to the lead under
        // test.
        tapNamed("close");
        advance(500);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, JoinedErrors, testing::Values("en", "fr", "de", "es", "fa"));

TEST_F(ShellJourney, FourErrorsLeaveThreeToasts)
{
    start();
    // The stack holds three toasts, so the fourth error pushes out the oldest.
    for (const char* error : {"first fault", "second fault", "third fault", "fourth fault"})
        cmain().cui->showErrorMessage(Err(error));
    advance(1000);
    EXPECT_FALSE(shows("first fault"));
    // Red lines, the newest on the base line at a 3.5th of the height, each older one a line higher.
    const auto& errors = get<VErrorStack>("errors");
    // A height of 720, for example, gives 205 after rounding down. The newest toast then stands at
    // 205, the one before it at 169 and the oldest at 133, since each line is 36 high.
    const double baseLine = std::trunc(errors.h() / 3.5);
    for (const auto& [text, lines] : {std::pair{"fourth fault", 0}, {"third fault", 1}, {"second fault", 2}}) {
        const ui::Text* toast = nullptr;
        // Not every child need be a text, so the cast picks out the labels before their words are
        // compared.
        for (const auto& child : errors.children())
            if (const auto* label = dynamic_cast<const ui::Text*>(child.get()); label && label->text() == text)
                toast = label;
        // Has to stop the test when no toast was found, because the lines after it read through
        // the pointer.
        ASSERT_TRUE(toast && shows(text)) << text;
        EXPECT_EQ(toast->color(), 0xFF0000u) << text;
        EXPECT_EQ(toast->width(), 1000) << text;
        // With the pivot at half of the width of 1000, placing a toast at the middle of the screen
        // centres it.
        EXPECT_EQ(toast->pivotX(), 500) << text;
        EXPECT_EQ((Point{toast->x(), toast->y()}), (Point{half(errors.w()) * 1.0, baseLine - lines * 36.0})) << text;
    }
}

TEST_F(ShellJourney, SpendingIsConfirmedOnlyByItsButton)
{
    start();
    const SpendData heals{.building = building("main"), .currency = Currency::HEALS, .quantity = 5};
    const Promise<> accepted = vcui().spendConfirm(Currency::PREMIUM, 1200, heals);
    advance(1000);
    screenshot("shell-spend");
    EXPECT_TRUE(shows(text("currency.confirm.heals", Record{{"quantity", 5}})));
    // The price is shown with a thousands separator, as English writes it.
    EXPECT_TRUE(shows("1,200"));
    tapNamed("confirm");
    EXPECT_TRUE(await(accepted).resolved());

    const Promise<> closed = vcui().spendConfirm(Currency::PREMIUM, 1);
    tapNamed("close");
    // Closing the dialog rejects the promise, so the caller never takes silence for consent.
    EXPECT_TRUE(await(closed).rejected());

    const Promise<> covered = vcui().spendConfirm(Currency::PREMIUM, 1);
    advance(1000);
    // Another message over the dialog counts as a refusal as well. Once the key has closed that
    // message, the old question must not come back, since its promise is already settled.
    cmain().cui->showAlert("Something else");
    EXPECT_TRUE(await(covered).rejected());
    advance(1000);
    pressKey(Key::escape);
    advance(2000);
    EXPECT_FALSE(find<VSpendConfirm>());
}

TEST_F(ShellJourney, TheClubIsRenamedWithThreeLettersOrMore)
{
    start();
    // A name of the "guest_" kind is one that the player did not choose, so the field opens empty
    // instead of offering it for editing.
    me().pseudo = "guest_17";
    const Promise<> renamed = cmain().cmember->changePseudo();
    advance(1000);
    EXPECT_EQ(get<ui::Input>("pseudo").text(), "");
    // Two letters are one too few: the dialog ignores the key, and the promise stays open instead
    // of being rejected.
    type("FC");
    pressKey(Key::enter);
    advance(1000);
    EXPECT_FALSE(renamed.completed());

    // Typed after the "FC" that is still in the field, which gives "FC Köln Süd".
    type(" Köln Süd");
    screenshot("shell-rename");
    const auto& countries = get<ui::Select>("country").values();
    // Gives the position of a country's code in the list. By code "al" would precede "ax", and by
    // bytes Å would follow Z; only sorting by name with Å read as A puts Åland first.
    const auto place = [&](const char* code) { return std::ranges::find(countries, Value(code)) - countries.begin(); };
    EXPECT_LT(place("ax"), place("al")) << "The Åland Islands come before Albania";
    tapNamed("country");
    advance(1000);
    screenshot("shell-countries");
    // The key closes the list of countries and leaves the dialog under it open, where "ok" can
    // still be tapped.
    pressKey(Key::escape);
    tapNamed("ok");
    EXPECT_TRUE(await(renamed).resolved());
    advance(1000);
    EXPECT_FALSE(find<VUsernameDialog>());
    EXPECT_EQ(shownTexts(&get("teamName")).front(), "FC Köln Süd");

    // A name that is the same once trimmed is no change, and costs nothing.
    grant({.premium = 1000});
    const double premium = city().premium();
    const double price = me().premiumChangePseudo;
    // The first rename was free and has set a price for the next. Without a price above zero, the
    // checks that nothing is charged would prove nothing.
    ASSERT_GT(price, 0);
    const Promise<> same = cmain().cmember->changePseudo();
    advance(1000);
    type(" ");
    tapNamed("ok");
    advance(1000);
    EXPECT_FALSE(find<VSpendConfirm>());
    EXPECT_TRUE(await(same).resolved());
    advance(1000);
    EXPECT_FALSE(find<VUsernameDialog>());
    EXPECT_EQ(city().premium(), premium);
    EXPECT_EQ(me().premiumChangePseudo, price);
    // After the restart the values come from the server, so they show that it took nothing either.
    restart();
    EXPECT_EQ(city().premium(), premium);
    EXPECT_EQ(me().pseudo, "FC Köln Süd");

    const Promise<> again = cmain().cmember->changePseudo();
    tapNamed("close");
    EXPECT_TRUE(await(again).rejected());
}

TEST_F(ShellJourney, ARenameCountsThePremiumThatTheServerTook)
{
    start();
    grant({.premium = 1000});
    // Logs in with this club's own credentials, so both clients act on the same member.
    test::TestClient other(server.url(), {{"c", me().c}});
    const auto rename = [&](const std::string& pseudo) {
        const Promise<> renamed = cmain().cmember->changePseudo();
        advance(1000);
        get<ui::Input>("pseudo").setText(pseudo);
        tapNamed("ok");
        advance(1000);
        // Confirms a price if one is asked, because the test is about the balance afterwards and
        // not about the question.
        if (find<VSpendConfirm>())
            tapNamed("confirm");
        EXPECT_TRUE(await(renamed).resolved()) << pseudo;
        advance(1000);
    };

    // The other device gave the club its first name, which was free, so this one thinks the next is free too.
    other.call("POST /member", {{"pseudo", "Alpha FC"}, {"country", me().country}});
    rename("Beta FC");
    EXPECT_EQ(city().premium(), other.login()["premium"].toNumber());

    // The other device has renamed the club again, and a purchase told this one of the premium left, not of the
    // name: the same name once more changes nothing, and the server takes nothing for it.
    other.call("POST /member", {{"pseudo", "Gamma FC"}, {"country", me().country}});
    // Brings the premium up to date and leaves the name stale, so that only the server can know
    // that the next rename changes nothing.
    me().setPremium(toUint32(other.login()["premium"].toNumber()));
    // The blank at the end is trimmed, which makes the name equal to the one that the server
    // already has.
    rename("Gamma FC ");
    EXPECT_EQ(city().premium(), other.login()["premium"].toNumber());
    EXPECT_EQ(me().pseudo, "Gamma FC");
}

TEST_F(ShellJourney, ARenameIsPaidOnlyAtThePriceThatThePlayerConfirmed)
{
    start();
    grant({.premium = 1000});
    test::TestClient other(server.url(), {{"c", me().c}});
    // The other device gave the club its first name, which was free, so this one offers the next for free too.
    other.call("POST /member", {{"pseudo", "Alpha FC"}, {"country", me().country}});
    // Makes sure of the premise: this device still believes in a free rename, so a question with a
    // price can only come from the server's answer.
    ASSERT_EQ(me().premiumChangePseudo, 0u);
    const double premium = city().premium();
    // The refusal goes first, because confirming changes both the name and the premium that the
    // refusal is checked against.
    for (const bool confirmed : {false, true}) {
        SCOPED_TRACE(testing::Message() << "confirmed " << confirmed);
        const Promise<> renamed = cmain().cmember->changePseudo();
        advance(1000);
        get<ui::Input>("pseudo").setText("Beta FC");
        tapNamed("ok");
        advance(1000);
        ASSERT_TRUE(find<VSpendConfirm>()) << "taken without asking";
        EXPECT_EQ(city().premium(), premium);
        EXPECT_TRUE(shows("100"));
        tapNamed(confirmed ? "confirm" : "close");
        advance(2000);
        // Read from the server: closing leaves the premium whole, and confirming takes exactly the
        // 100 that was shown.
        EXPECT_EQ(other.login()["premium"].toNumber(), confirmed ? premium - 100 : premium);
        EXPECT_EQ(city().premium(), other.login()["premium"].toNumber());
        EXPECT_EQ(other.record["pseudo"], confirmed ? "Beta FC" : "Alpha FC");
        EXPECT_EQ(renamed.resolved(), confirmed);
    }
}

TEST_F(ShellJourney, TheNameDialogRefusesWhatTheServerWouldBeforeAnythingIsSent)
{
    start();
    // A club without a chosen name has to give one before it can play, so the dialog comes in
    // place of the league page.
    tapNamed("playMatch");
    advance(1000);
    ASSERT_TRUE(find<VUsernameDialog>());
    // Besides the lengths, a name must show something and leave the text around it in its order.
    for (const std::string& name :
         {std::string(49, 'x'), std::string("ab"), std::string("   "), std::string("FC\nNord"),
          std::string("\u200B\u200B\u200B"), std::string("FC\u202ENord"), std::string("FC\u0085Nord")}) {
        // The names fail in turn for too many letters, too few, nothing but blanks, a line break,
        // invisible zero-width spaces, a right-to-left override and a next-line control character.
        get<ui::Input>("pseudo").setText(name);
        tapNamed("ok");
        advance(1000);
        ASSERT_TRUE(find<VUsernameDialog>()) << Value(name);
        EXPECT_TRUE(me().pseudo.starts_with("guest_")) << Value(name);
    }
    screenshot("shell-rename-refused");
    // No reboot has happened, so no refusal ended in an error from the server.
    EXPECT_EQ(bootCount(), 1);
    EXPECT_FALSE(find("leaguePage"));

    // The blanks around a name count towards no limit on either side, even when they make it longer than a field may
    // be.
    const std::string longest(32, 'y'), padding(130, ' ');
    // The field receives 130 + 32 + 130 = 292 characters, of which 32 remain once the blanks are
    // cut, exactly the most that a name may have.
    get<ui::Input>("pseudo").setText(padding + longest + padding);
    tapNamed("ok");
    advance(1000);
    EXPECT_FALSE(find<VUsernameDialog>());
    EXPECT_EQ(me().pseudo, longest);
    EXPECT_EQ(bootCount(), 1);
}

// Typing stops where the name would stop being kept, counting characters as the server does, whatever their bytes.
TEST_F(ShellJourney, TheNameFieldStopsAtTheLongestNameThatIsKept)
{
    start();
    grant({.premium = 1000});
    // These take one, two, three and four bytes in UTF-8, and the last also needs two units in
    // UTF-16. Thirty-two of them are thus up to 128 bytes, and still 32 characters.
    for (const std::string letter : {"x", "ب", "⚽", "🏆"}) {
        const Promise<> renamed = cmain().cmember->changePseudo();
        advance(1000);
        auto& field = get<ui::Input>("pseudo");
        // From the second round on the field opens with the name kept before, which would use up
        // the room for typing.
        field.setText("");
        type(StringUtils::repeat(letter, 40));
        const std::string longest = StringUtils::repeat(letter, 32);
        EXPECT_EQ(field.text(), longest) << letter;
        tapNamed("ok");
        advance(1000);
        if (find<VSpendConfirm>())
            tapNamed("confirm");
        ASSERT_TRUE(await(renamed).resolved()) << letter;
        EXPECT_EQ(me().pseudo, longest);
        // A fresh login gives the name as the server stores it, so a cut made there would show.
        EXPECT_EQ(test::TestClient(server.url(), {{"c", me().c}}).login()["pseudo"].textOr(), longest);
    }
}

TEST_F(ShellJourney, AdviceFollowsThePlayersSavings)
{
    start();
    // Without money no upgrade can be paid, so the advice is to wait for one, and it names the
    // building that the next step pays for.
    city().setBalance(Currency::MONEY, 0);
    vcui().showStadium();
    advance(300);
    const Advice advice = get<VAdvise>().advice();
    ASSERT_EQ(advice.action, Advice::Action::wait);

    // Grants exactly the cost, which has to be enough. The city is not shown again, so the bubble
    // must notice the balance by itself.
    city().setBalance(Currency::MONEY, advice.building->upgradeCost());
    advance(1100);
    EXPECT_NE(get<VAdvise>().advice().action, Advice::Action::wait);
    // The bubble hugs its text, with its padding of 10 after it.
    auto& bubble = get<VAdvise>();
    const auto& label = get<ui::Text>({}, &bubble);
    // Both sides are in the bubble's own coordinates, so they compare without regard to its place
    // on the screen.
    EXPECT_EQ(bubble.getBounds(&bubble).right(), label.x() + label.textBounds().right() + 10);

    setBuildingLevel("main", 5);
    vcui().showStadium();
    advance(300);
    EXPECT_FALSE(find<VAdvise>());
}

TEST_F(ShellJourney, TheAdviceLessonWaitsForAnOpenDialogToClose)
{
    // With every builder busy on a long work there is nothing to advise; the advice comes while the options are open,
    // once the work is near its end.
    start();
    // The grant covers the upgrade's cost exactly, and the work then keeps the builder busy.
    setBuildingLevel("main", 4);
    grant({.money = building("main")->upgradeCost()});
    ASSERT_TRUE(await(ccity().cbuildings->upgrade(building("main"))).resolved());
    restart(); // The stadium's work has offered the rating prompt.
    vcui().showStadium();
    advance(300);
    // The tutorial view may not exist before the first lesson, so the pointer is tested before its
    // visibility.
    const auto lesson = [&] { return cmain().cui->tutorial && cmain().cui->tutorial->visible(); };
    ASSERT_FALSE(lesson());
    ASSERT_FALSE(cmain().tutorial->isComplete("help"));

    tapMenu(Entry::settings);
    ASSERT_TRUE(find("lib.options.sound.bg"));
    // Leaves four minutes of the work. The remaining time is an optional that has a value only
    // while the building is under way, as it is here.
    jump(*building("main")->remainingTime() - 4 * TimeUtils::MINUTE);
    // As when the acceleration's price falls, or a work ends.
    vcui().showHelp();
    advance(1500);
    EXPECT_FALSE(lesson());
    // The tap on the switch must still change the setting, which shows that no lesson lies over
    // the options and swallows taps.
    const bool music = cmain().csounds->bg.enabled();
    tapNamed("lib.options.sound.bg");
    advance(500);
    EXPECT_NE(cmain().csounds->bg.enabled(), music);

    // Closed, the options leave the lesson its turn.
    pressKey(Key::escape);
    advance(1500);
    EXPECT_TRUE(lesson());
}

TEST_F(ShellJourney, MenuTilesUnlockWithTheirBuildings)
{
    start();
    const auto enabled = [&](std::string_view kind) { return get<VMenuTile>("tile." + std::string(kind)).enabled(); };
    cmain().vcmenu->show();
    frames();
    EXPECT_TRUE(enabled("league") && enabled("bank"));
    EXPECT_FALSE(enabled("exhibition") || enabled("guild") || enabled("junior"));
    // A locked tile does not open its page, so the menu stays the current one.
    tapNamed("tile.guild");
    EXPECT_EQ(page(), "menu");

    setBuildingLevel("main", 6);
    setBuildingLevel("guild", 1);
    setBuildingLevel("junior", 1);
    // The menu is shown anew after the levels have changed, and the tiles are looked up only then.
    cmain().vcmenu->show();
    advance(600);
    screenshot("shell-menu-unlocked");
    EXPECT_TRUE(enabled("exhibition") && enabled("guild") && enabled("junior"));
}

using Screen = std::tuple<std::string, int, int>;
// The parameter holds the language, the width and the height of one screen.
struct ShellLooks : ShellJourney, testing::WithParamInterface<Screen> {};

TEST_P(ShellLooks, EverythingFitsOnTheScreen)
{
    const auto& [language, width, height] = GetParam();
    const Start options{.language = language, .width = width, .height = height};
    start(options);
    grant({.money = 500});
    // Gives the screen a second to settle, takes a picture and checks that each named part lies
    // wholly inside it. Bounds are taken on the stage, and touching an edge is allowed.
    const auto look = [&](const std::string& screen, std::initializer_list<const char*> parts) {
        advance(1000);
        screenshot("shell-" + screen + "-" + options.language + "-" + std::to_string(options.width));
        for (const char* part : parts) {
            const Rect box = get(part).getBounds(&stage);
            EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= options.width && box.bottom() <= options.height)
                << screen << ": " << part;
        }
    };
    look("home", {"card.money", "card.recruiterPoints", "playMatch"});
    cmain().vcmenu->show();
    look("menu", {"tile.league", "tile.junior", "settings"});
    tapMenu(Entry::ranking);
    advance(2000);
    EXPECT_EQ(back(), "menu");
    look("back", {"tile.league", "settings"});
    tapMenu(Entry::bank);
    look("bank", {"counter.premium"});
    // Without this the advice lesson could cover the city in the pictures that follow.
    cmain().tutorial->complete("help");
    vcui().showStadium();
    look("city", {"build", "advice", "counter.premium"});
    tapMenu(Entry::cup);
    look("locked", {"menuCallout"});
    // Lets the callout of the locked cup fade before the city is used again.
    advance(2000);

    VCCity& town = *cmain().vccity;
    town.select(building("main"));
    look("ring", {"action.details", "action.upgrade"});
    tapNamed("action.upgrade");
    look("upgrade", {"upgrade", "close"});
    tapNamed("close");
    town.select(building("bank"));
    advance(1000);
    tapNamed("action.move");
    look("move", {"slots"});
    // Ends the move, so that its slots do not stay behind the build list.
    town.unselect();

    vcui().showBuild();
    look("build", {"build.shop", "build.training"});
    // Starts a real construction, which is cancelled below, so the shop's place is free again
    // afterwards.
    tapNamed("build.shop");
    look("construction", {"action.cancel", "action.accelerate"});
    tapNamed("action.cancel");
    look("cancel", {"accept"});
    tapNamed("accept");
    advance(1000);

    for (const char* error : {"first fault", "second fault", "third fault"})
        cmain().cui->showErrorMessage(Err(error));
    look("toasts", {"errors"});
    // The toasts have to be gone before the next picture, where they would lie over the callout of
    // the full bank.
    advance(5000);
    ccity().ccurrencies->addMoney(city().moneyMax() * 2, true);
    look("full", {"bankFull", "counter.money"});

    tapMenu(Entry::settings);
    look("options", {"rename"});
    tapNamed("lib.languages");
    look("languages", {"choices"});
}

// The language names each run, so two screens in the same language would clash: gtest wants the
// names in a suite to be unique.
INSTANTIATE_TEST_SUITE_P(Screens, ShellLooks,
                         testing::Values(Screen{"en", 1280, 720}, Screen{"de", 2048, 1536}, Screen{"fa", 1920, 1080},
                                         Screen{"fr", 2960, 1440}),
                         [](const auto& info) { return std::get<0>(info.param); });

} // namespace
} // namespace fc::game
