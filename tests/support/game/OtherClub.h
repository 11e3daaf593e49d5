#pragma once

#include "game/CMain.h"
#include "minigames/boot/MiniGameLauncher.h"
#include "support/runtime/TestFolders.h"
#include "support/scene/FakeWindow.h"

#include "platform/scene/Stage.h"

namespace fc::test {

/// Another player's game in the same process, as a second player would run it: its own window, stage and data folder,
/// against the same server and on the test's loop and clock. The test drives it through its controllers.
class OtherClub {
public:
    /// Boots it for a new member. The caller advances the clock until ready() holds.
    explicit OtherClub(const std::string& hostUrl);
    ~OtherClub();

    FakeWindow window{1280, 720};
    scene::Stage stage{window};

    bool ready() const;
    game::CMain& cmain();

private:
    TestFolders folders_;
    std::unique_ptr<minigames::MiniGameLauncher> launcher_;
};

} // namespace fc::test
