#pragma once

#include "foundation/promise/Promise.h"
#include "minigames/MiniGameController.h"
#include "minigames/boot/BootChecks.h"
#include "platform/runtime/Signal.h"

#include <array>

namespace fc::minigames {

class Member;

/// Takes the game from a bare stage to ready(), and back down for a reboot. docs/boot.md draws the order.
class MiniGameBoot : public MiniGameController {
public:
    /// Whether the merged configuration is logged.
    static inline bool LOG_CONFIG = true;

    /// Throws unless MiniGame::boot is set. It keeps the one that made its game, for a reboot.
    explicit MiniGameBoot(MiniGame& game);

    /// Fulfils when the game is ready. A failure is shown, ends in a reboot, and leaves the promise pending.
    Promise<> load();
    /// Merges values that the server sent into the configuration.
    void addConfig(const Value& json);

    /// The language to use, which is always one of those offered. The member may be null.
    std::string getMemberLanguage(const Member* member) const;
    bool isValidLang(const std::string& language) const;
    /// Loads the member's language. A failure falls back, or leaves the table as it is.
    Promise<> loadLanguage();

    /// Before a reboot, while the game still runs: what waits to be sent goes now, and the reboot waits a while for its
    /// answers, since the next game reads the club from the server.
    Signal<> signalLeaving;

    /// A moment from now, shuts this game down and boots a new one. Further calls do nothing.
    void reboot();
    bool rebooting() const { return rebooting_; }
    /// Stops everything that belongs to this game object.
    Promise<> shutdown();
    void dispose() override;

private:
    enum class Stage { config, ui, game, login, logged, count };

    /// MiniGame::boot as it was when the game was made: with several programs in one process, each reboots its own.
    const std::function<void()> boot_;

    /// Lets the work fill its stage's share of the progress bar.
    Promise<> track(Stage stage, Promise<> work);

    Promise<> loadInit();
    Promise<> initServer();
    void onInitLoaded();
    Promise<> loadParallel();
    Promise<> login();
    Promise<> loadLogged();
    Promise<> loadLanguage(const std::string& language, bool canFallback);
    Promise<> onLoadComplete();
    Promise<> onLoadError(const Err& error);
    void onDeactivated();

    std::array<double, static_cast<std::size_t>(Stage::count)> progress_{};
    BootChecks checks_{game};
    bool rebooting_ = false;
};

} // namespace fc::minigames
