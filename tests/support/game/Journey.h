#pragma once

#include "game/CMain.h"
#include "game/controller/GXMember.h"
#include "game/controller/city/CCity.h"
#include "game/controller/team/CTeam.h"
#include "game/model/city/Reward.h"
#include "game/model/team/Team.h"
#include "support/minigames/TestGame.h"
#include "support/server/TestServer.h"

#include <map>
#include <set>

namespace fc::test {

class TestClient;

/// The real game with its real assets, on the manual clock: `struct ShopJourney : testing::Test, test::Journey {};`.
///
/// A missing texture, a missing text or a logged error fails the test, unless expectError() has announced it. Widgets
/// are found and tapped as in TestGame and TestStage. Frames run while the clock advances, so cross hours with jump()
/// or restart().
class Journey : public TestGame {
public:
    struct Start {
        bool tutorial = false;
        std::string language = "en";
        int width = 1280;
        int height = 720;
        /// The offline club, with no server.
        bool local = false;
        /// Where the game finds the server, when something stands between them.
        std::string host;
    };

    Journey();
    ~Journey();

    /// The server's, which a date set on this machine does not move, as it would not move a server elsewhere.
    SessionClock serverClock{clock};
    TestServer server{serverClock};

    /// Boots the game for a new member, and waits until it can be played.
    void start(const Start& options);
    void start() { start({}); }
    /// Closes the game, lets that many milliseconds pass and opens it again.
    void restart(double absence = 0);

    game::CMain& cmain() { return static_cast<game::CMain&>(game()); }
    game::GXMember& me() { return cmain().gxmember(); }
    game::CCity& ccity() { return *cmain().ccity; }
    game::City& city() { return *ccity().city; }
    game::CTeam& firstTeam() { return *ccity().cteam; }
    game::CTeam& juniorTeam() { return *ccity().cteamJunior; }
    /// The first of that type, or null.
    std::shared_ptr<game::Building> building(std::string_view type);

    // These change the club behind the player's back, and restart the game: earlier references are stale.
    void grant(const game::Reward& reward);
    /// Builds one of the type if there is none.
    void setBuildingLevel(const std::string& type, int level);

    /// The minutes until each reminder that the device has planned, by type, once what is under way has settled.
    std::map<std::string, long> reminders();

    /// Any other change, made on the server.
    void change(const std::function<void(server::World&, server::Member&)>& edit);
    /// The member's other device swaps the first two players of the squad, and the word of it, at the next poll, has
    /// this device read the club again. Whether the squad here shows the swap then.
    bool swapThere(TestClient& other);

    /// Lines of the log that contain this text are no fault.
    void expectError(std::string text) { expected_.push_back(std::move(text)); }
    /// Whether a fault has been seen.
    bool faulty() const { return !faults_.empty(); }

    /// Each screenshot fails the test for every button or text that something laid over the screen covers. On for every
    /// journey: a screen that a journey shows is one that a player sees.
    bool checksOverlays = true;

protected:
    /// Called after every start and restart.
    std::function<void()> onOpened;

private:
    void open();
    void checkLine(const std::string& line);

    std::string language_;
    std::vector<std::string> expected_;
    std::set<std::string> faults_;
};

} // namespace fc::test
