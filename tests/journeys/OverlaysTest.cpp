#include "support/game/Overlays.h"
#include "game/controller/city/CCity.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/community/CGuilds.h"
#include "game/model/city/City.h"
#include "game/viewcontroller/VCUI.h"
#include "game/viewcontroller/guild/VCGuild.h"
#include "game/viewcontroller/team/VCTeam.h"
#include "minigames/MiniGameTutorial.h"
#include "support/game/Journey.h"
#include "support/server/TestClient.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

struct Screen {
    std::string language;
    int width;
    int height;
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
}

TEST_P(Overlays, TheBankFullCalloutAndTheAdviceKeepOffTheCityAndThePages)
{
    begin();
    setBuildingLevel("training", 1);
    cmain().tutorial->complete("help");
    ccity().ccurrencies->addMoney(city().moneyMax() * 2, true);
    cmain().vcui->showStadium();
    look("city-bank-full");
    VCTeam::first(cmain()).showAuctions();
    look("transfers");
}

TEST_P(Overlays, TheFirstLessonsKeepTheirTextClear)
{
    begin(true);
    look("tutorial-first");
}

INSTANTIATE_TEST_SUITE_P(Screens, Overlays,
                         testing::Values(Screen{"en", 1280, 720}, Screen{"de", 1280, 720}, Screen{"fa", 1280, 720},
                                         Screen{"en", 1024, 768}, Screen{"de", 1024, 768}, Screen{"fa", 1024, 768}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return fmt::format("{}_{}x{}", info.param.language, info.param.width, info.param.height);
                         });

} // namespace
} // namespace fc::game
