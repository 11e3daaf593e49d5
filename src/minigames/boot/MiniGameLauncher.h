#pragma once

#include "foundation/promise/Promise.h"
#include "multiplatform/ProductSettings.h"
#include "multiplatform/desktop/DesktopServices.h"

#include <filesystem>

namespace fc::minigames {

class MiniGame;

/// What outlives reboots: the device's extensions, and the boot function that builds one game after another. The
/// program and the tests both start the game by making one, once the storage folder and the protected store are set.
class MiniGameLauncher {
public:
    using Factory =
        std::function<std::shared_ptr<MiniGame>(scene::Stage&, std::shared_ptr<multiplatform::ExternalAPI>)>;

    /// `query` holds the start-up values.
    MiniGameLauncher(scene::Stage& stage, multiplatform::ProductSettings product, Record query, Factory makeGame);
    MiniGameLauncher(const MiniGameLauncher&) = delete;
    MiniGameLauncher& operator=(const MiniGameLauncher&) = delete;
    /// Shuts the game down at once.
    ~MiniGameLauncher();

    /// Registers the boot function and boots the first game.
    void start();

    MiniGame& game() const { return *game_; }
    /// Fulfils when the current game is ready.
    const Promise<>& booted() const { return booted_; }
    int bootCount() const { return bootCount_; }
    multiplatform::DesktopServices& services() { return services_; }

private:
    void boot();

    scene::Stage& stage_;
    /// The storage folder when the launcher was made. Each boot makes it current again, so that the stores of a game
    /// keep to it even when another program in the process has its own.
    const std::filesystem::path storage_;
    std::string hostUrl_;
    Record query_;
    Factory makeGame_;
    multiplatform::DesktopServices services_;
    std::shared_ptr<MiniGame> game_;
    Promise<> booted_ = Promise<>::endless();
    int bootCount_ = 0;
};

} // namespace fc::minigames
