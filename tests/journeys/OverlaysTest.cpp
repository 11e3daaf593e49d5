#include "support/game/Overlays.h"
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
#include "game/viewcontroller/VCUI.h"
#include "game/viewcontroller/guild/VCGuild.h"
#include "game/viewcontroller/team/VCTeam.h"
#include "minigames/MiniGameTutorial.h"
#include "minigames/MiniGameUI.h"
#include "minigames/view/VMiniGameDisplayRoot.h"
#include "minigames/view/dialogs/VMiniGameOptionsDialog.h"
#include "server/model/Member.h"
#include "server/model/Squad.h"
#include "support/game/Journey.h"
#include "support/server/TestClient.h"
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
struct Overlays : testing::Test, test::Journey, testing::WithParamInterface<Screen> {
    void begin(bool tutorial = false)
    {
        const Screen& screen = GetParam();
        checksOverlays = true;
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
