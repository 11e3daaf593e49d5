/*
 * Takes the launcher through its life: launch() quits the old one and starts a new one with the
 * current settings, boot() adds the wait for a playable game, and quit() saves before it tears
 * down. The log listener and the default language are global, so only one TestGame at a time
 * receives the log.
 */
#include "support/minigames/TestGame.h"

#include "foundation/log/Log.h"
#include "foundation/utils/LocalData.h"
#include "minigames/Version.h"
#include "minigames/boot/MiniGameBoot.h"
#include "minigames/member/Member.h"

#include <algorithm>

namespace fc::test {
namespace {

/// Longer than any dialog takes to slide in.
constexpr double restingTime = 800;

} // namespace

TestGame::TestGame(const std::optional<Files::Path>& bundle) : folders(bundle)
{
    minigames::Member::DEFAULT_LANGUAGE = "en";
    Log::logListener = [this](const std::string& line) { log += line + '\n'; };
}

TestGame::~TestGame()
{
    // Quits while the listener is still set, so lines logged during the teardown reach `log`.
    quit();
    Log::logListener = nullptr;
}

void TestGame::launch()
{
    quit();
    // Another program in the process may have made its own folder current.
    Files::setStorageFolder(folders.storage());
    const multiplatform::ProductSettings product{.hostUrl = hostUrl, .build = minigames::Version::version};
    launcher_ = std::make_unique<minigames::MiniGameLauncher>(stage, product, query, makeGame);
    // device() needs the launcher, and the settings must be in place before it starts.
    if (prepareDevice)
        prepareDevice(device());
    launcher_->start();
}

void TestGame::boot()
{
    launch();
    if (!awaitReady())
        throw std::runtime_error("The game did not become ready:\n" + log);
}

void TestGame::quit()
{
    // Comes first, so that the next launch finds what was still waiting to be stored.
    LocalData::flushAll();
    launcher_.reset();
    stage.overlay().removeChildren();
}

bool TestGame::awaitReady()
{
    // isReady() alone is not enough, as a reboot may be under way or the splash still up.
    const auto playable = [this] { return isReady() && !game().booter->rebooting() && !find("splash"); };
    settle();
    return advanceUntil(playable, 20000);
}

bool TestGame::shows(std::string_view text)
{
    return std::ranges::any_of(shownTexts(),
                               [text](const std::string& shown) { return shown.find(text) != shown.npos; });
}

void TestGame::tapNamed(std::string_view name)
{
    advanceUntil([&] { return find(name) != nullptr; }, 10000);
    advance(restingTime);
    tap(get(name));
    settle();
}

} // namespace fc::test
