#pragma once

#include "minigames/MiniGame.h"
#include "minigames/boot/MiniGameLauncher.h"
#include "support/desktop/RenderedStage.h"
#include "support/runtime/TestFolders.h"

namespace fc::test {

/// The whole program but its window, on the manual clock and with an empty data folder. It is given a host and a way to
/// make the game, and boots that as the entry object does.
class TestGame : public RenderedStage {
public:
    /// Without a bundle it has an empty one, to be filled.
    explicit TestGame(const std::optional<Files::Path>& bundle = std::nullopt);
    ~TestGame();

    TestFolders folders;
    /// What the next launch() uses.
    std::string hostUrl;
    minigames::MiniGameLauncher::Factory makeGame;
    Record query;
    std::function<void(extensions::StandIns&)> prepareDevice;
    /// Every line that has been logged.
    std::string log;

    /// Starts the program, after quitting it if it runs. Only what was stored is carried over.
    void launch();
    /// Also waits for the game to be ready, and throws with the log when it does not get there.
    void boot();
    void quit();
    /// Waits for the game that is booting or about to reboot. Gives whether it became ready.
    bool awaitReady();

    minigames::MiniGame& game() { return launcher_->game(); }
    extensions::StandIns& device() { return launcher_->services().standIns(); }
    bool isReady() const { return launcher_->booted().resolved(); }
    bool launched() const { return launcher_ != nullptr; }
    /// Since the last launch.
    int bootCount() const { return launcher_->bootCount(); }

    /// Advances until the promise has settled, and gives it back.
    template <class T>
    Promise<T> await(Promise<T> promise)
    {
        advanceUntil([&] { return promise.completed(); });
        return promise;
    }
    bool logged(std::string_view text) const { return log.find(text) != log.npos; }
    /// Whether a text on the screen contains this one.
    bool shows(std::string_view text);
    /// Waits for the object of that name to show and come to rest, then taps it.
    void tapNamed(std::string_view name);

private:
    std::unique_ptr<minigames::MiniGameLauncher> launcher_;
};

} // namespace fc::test
