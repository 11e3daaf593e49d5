#include "support/game/Overlays.h"
#include "foundation/utils/TimeUtils.h"
#include "game/controller/GXLang.h"
#include "game/controller/city/CCity.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/community/CGuilds.h"
#include "game/controller/team/CAuctions.h"
#include "game/controller/team/CTeam.h"
#include "game/data/Data.h"
#include "game/model/city/City.h"
#include "game/model/team/Auction.h"
#include "game/model/team/Player.h"
#include "game/view/training/VTraining.h"
#include "game/viewcontroller/VCMenu.h"
#include "game/viewcontroller/VCUI.h"
#include "game/viewcontroller/guild/VCGuild.h"
#include "game/viewcontroller/team/VCTeam.h"
#include "minigames/MiniGameTutorial.h"
#include "minigames/MiniGameUI.h"
#include "minigames/server/MiniGamePolling.h"
#include "minigames/view/VMiniGameDisplayRoot.h"
#include "minigames/view/dialogs/VMiniGameOptionsDialog.h"
#include "server/features/Cups.h"
#include "server/features/Leagues.h"
#include "server/features/Offers.h"
#include "server/model/Member.h"
#include "server/model/Squad.h"
#include "support/game/ManagerJourney.h"
#include "support/server/TestClient.h"
#include "ui/DisplayUtils.h"
#include "ui/controls/Button.h"
#include "ui/layouts/Clearance.h"
#include "ui/lists/FiniteList.h"
#include "ui/text/Input.h"
#include "ui/text/Text.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

struct Screen {
    std::string language;
    int width;
    int height;

    friend void PrintTo(const Screen& screen, std::ostream* out)
    {
        *out << screen.language << ' ' << screen.width << 'x' << screen.height;
    }
};

// What the game lays over a screen keeps clear of what the screen shows, in each language and window size. Every
// screenshot of a journey is looked at the same way; these are the screens where an overlay meets a busy page.
struct Overlays : testing::Test, test::ManagerJourney, testing::WithParamInterface<Screen> {
    void begin(bool tutorial = false)
    {
        const Screen& screen = GetParam();
        start({.tutorial = tutorial, .language = screen.language, .width = screen.width, .height = screen.height});
    }
    std::string shot(const std::string& name) const
    {
        const Screen& screen = GetParam();
        return fmt::format("overlays-{}-{}-{}x{}", name, screen.language, screen.width, screen.height);
    }
    void look(const std::string& name)
    {
        advance(1000);
        screenshot(shot(name));
    }
};

TEST_P(Overlays, TheChatsHandleKeepsOffTheGuildsMembersAndTheTrainingRows)
{
    begin();
    grant({.money = 50000});
    // The handle comes with the guild. The page makes room for it elsewhere than in the names, whose column is what
    // the training row's fixed columns leave over.
    VCTeam::first(cmain()).showTraining();
    advance(1000);
    const auto nameWidth = [this] { return get("name", get<VTraining>().getItem(1).get()).width(); };
    const double alone = nameWidth();
    await(cmain().cguilds->create({.name = "Eagles", .country = "FR"}));
    std::vector<test::TestClient> members;
    for (int i = 0; i < 9; ++i) {
        members.emplace_back(server.url());
        members.back().call("POST /guilds/join", {{"guildId", me().guild->guildId}});
    }
    me().guild->complete = false;
    await(cmain().vcguild->showGuilds());
    look("guild");
    VCTeam::first(cmain()).showTraining();
    look("training");
    EXPECT_EQ(nameWidth(), alone);
}

// Every page of the menu, for a club in a league and the cup, while the player has a guild and the chat's handle lies
// at the right edge.
TEST_P(Overlays, TheChatsHandleKeepsOffEveryPage)
{
    const Screen& screen = GetParam();
    startManager({.language = screen.language, .width = screen.width, .height = screen.height},
                 [](server::World& world, server::Squad& squad) {
                     squad.team->leagueLevel = server::Leagues::levelPro;
                     server::Leagues::join(world, squad);
                     server::Cups::enter(world, squad, 2);
                 });
    addRecords(3);
    restart(3.5 * TimeUtils::HOUR);
    grant({.money = 50000});
    await(cmain().cguilds->create({.name = "Eagles", .country = "FR"}));
    for (const auto& [entry, name] : {std::pair(Entry::strategy, "strategy"),
                                      {Entry::training, "training"},
                                      {Entry::recruit, "recruit"},
                                      {Entry::league, "league"},
                                      {Entry::cup, "cup"},
                                      {Entry::exhibition, "exhibition"},
                                      {Entry::junior, "junior"},
                                      {Entry::bank, "bank"},
                                      {Entry::guild, "guild"},
                                      {Entry::ranking, "ranking"},
                                      {Entry::records, "records"}}) {
        cmain().vcmenu->open(entry);
        look(std::string("page-") + name);
    }
}

// A refusal told over a page keeps off its rows and buttons as it does over a dialog's: the training's limit lay over
// the second row.
TEST_P(Overlays, AToastOverAPageKeepsOffItsRows)
{
    begin();
    VCTeam::first(cmain()).showTraining();
    advance(1000);
    cmain().cui->showErrorMessage(Err("training.max"));
    look("training-toast");
}

// The formations' chooser, which the player opens and which goes at the next tap, lies over the squad as a dialog
// would.
TEST_P(Overlays, TheFormationsChooserIsAMenuOverTheSquad)
{
    begin();
    VCTeam::first(cmain()).showStrategy();
    advance(1000);
    tapNamed("formation");
    look("formations");
    EXPECT_TRUE(find("formations"));
}

// Beside the handle the side column is narrower; the offer that it holds keeps its pictures, texts and button inside
// it.
TEST_P(Overlays, AnOfferInAColumnNarrowedBesideTheChatsHandleKeepsInsideIt)
{
    begin();
    grant({.money = 50000});
    await(cmain().cguilds->create({.name = "Eagles", .country = "FR"}));
    const auto offer = [this](const std::string& kind) {
        server.editMember(me().memberId,
                          [&](auto& world, auto& member) { server::Offers::offerPack(world, member, kind); });
        await(game().polling->get());
    };
    const auto inside = [this](const std::string& page) {
        const auto& pack = get("pack");
        const Rect column = pack.getBounds(&cmain().cui->root());
        for (const auto& part : static_cast<const scene::DisplayContainer&>(pack).children()) {
            if (!ui::DisplayUtils::hasVisibility(*part))
                continue;
            const Rect bounds = part->getBounds(&cmain().cui->root());
            EXPECT_TRUE(bounds.x >= column.x - 0.5 && bounds.right() <= column.right() + 0.5)
                << page << ": " << part->name << " spans " << bounds.x << " to " << bounds.right()
                << " in a column from " << column.x << " to " << column.right();
        }
    };
    offer("trainingPoints");
    VCTeam::first(cmain()).showTraining();
    look("offer-training");
    inside("training");
    offer("player");
    VCTeam::first(cmain()).showStrategy();
    look("offer-player");
    inside("strategy");
}

TEST_P(Overlays, TheBankFullCalloutAndTheAdviceKeepOffTheCityAndThePages)
{
    begin();
    setBuildingLevel("training", 1);
    cmain().tutorial->complete("help");
    ccity().ccurrencies->addMoney(city().moneyMax() * 2, true);
    cmain().vcui->showStadium();
    look("city-bank-full");
    // A dialog opened over the city, and money that fills the bank while one is open, keep the callout off its
    // controls; it comes back over the city once the dialog has gone.
    game().ui->showOptions();
    look("options-bank-full");
    const auto callout = [this] { return find("bankFull") != nullptr; };
    ccity().ccurrencies->addMoney(city().moneyMax(), true);
    look("options-bank-filled");
    EXPECT_FALSE(callout());
    tapNamed("close");
    advance(1000);
    EXPECT_TRUE(callout());
    VCTeam::first(cmain()).showAuctions();
    look("transfers");
}

TEST_P(Overlays, TheFirstLessonsKeepTheirTextClear)
{
    begin(true);
    look("tutorial-first");
}

TEST_P(Overlays, ABidsRefusalKeepsOffItsDialogAndTheFieldFollowsTheBidding)
{
    begin();
    test::TestClient seller(server.url()), rival(server.url()), third(server.url());
    for (const auto* member : {&seller, &rival, &third})
        server.editMember(member->id(), [](auto&, server::Member& it) { it.city.add(Currency::RECRUITER, 10000); });
    std::string playerId;
    server.editMember(seller.id(), [&](server::World& world, server::Member& member) {
        playerId = world.get<server::Squad>(member.id).team->players.back()->playerId;
    });
    seller.call("PUT /auctions", {{"playerId", playerId}});
    VCTeam::first(cmain()).showAuctions();
    advance(1000);
    const auto& lots = *firstTeam().cauctions->cache;
    const auto sold = std::ranges::find(lots, playerId, [](const auto& lot) { return lot->player->playerId; });
    ASSERT_NE(sold, lots.end());
    const std::string id = (*sold)->auctionId;
    VCTeam::first(cmain()).showAuction(*sold);
    advance(1000);
    auto& field = get<ui::Input>("price");
    const auto enter = [&](const std::string& text) {
        tap(field);
        advance(200);
        pressKey('A', false, true);
        type(text);
        frames();
    };
    enter("0");
    tapNamed("bid");
    advance(500);
    EXPECT_TRUE(shows(cmain().gxlang->t("error.auctions.insufficientOffer")));
    screenshot(shot("bid-refused"));

    // Two other clubs take the price to 50 before an offer of 50 is made here.
    enter("50");
    rival.call("POST /auctions", {{"auctionId", id}, {"value", 50}});
    third.call("POST /auctions", {{"auctionId", id}, {"value", 50}});
    advance(Data::pollingAuctions * 1000 + 1000);
    EXPECT_EQ(field.text(), "55");
}

// The options' last rows, the legal pages, lie above the member id and build under the list once it is scrolled to
// its end.
TEST_P(Overlays, TheOptionsFooterLiesUnderTheLastRow)
{
    begin();
    game().ui->showOptions();
    advance(1000);
    auto& dialog = get<minigames::VMiniGameOptionsDialog>("options");
    auto& list = *dialog.list;
    list.scrollTo(0, -list.contentFullH());
    advance(1000);
    screenshot(shot("options-end"));
    const Rect footer = dialog.footer->getBounds(&cmain().cui->root());
    const Rect window = ui::Clearance::inSpace(list, {0, 0, list.w(), list.h()}, cmain().cui->root());
    for (const char* name : {"lib.privacy.tou.button", "lib.privacy.pp.button"}) {
        const Rect row = get<ui::Button>(name, &dialog).getBounds(&cmain().cui->root());
        EXPECT_LE(row.bottom(), footer.y + 0.5) << name << " runs under the footer";
        EXPECT_LE(row.bottom(), window.bottom() + 0.5) << name << " is cut by the list's end";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Overlays,
                         testing::Values(Screen{"en", 1280, 720}, Screen{"de", 1280, 720}, Screen{"fa", 1280, 720},
                                         Screen{"en", 1024, 768}, Screen{"de", 1024, 768}, Screen{"fa", 1024, 768}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return fmt::format("{}_{}x{}", info.param.language, info.param.width, info.param.height);
                         });

} // namespace
} // namespace fc::game
