#include "app/Main.h"

#include "app/StartAlert.h"
#include "foundation/localization/Lang.h"
#include "foundation/log/Log.h"
#include "foundation/utils/LocalData.h"
#include "game/CMain.h"
#include "minigames/Version.h"
#include "minigames/boot/MiniGameLauncher.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/KeyringStore.h"
#include "platform/runtime/Files.h"
#include "server/LocalServer.h"
#include "server/core/Database.h"

namespace fc::app {

namespace {

/// Milliseconds for which a closed game waits for the answers to what it has sent, such as a result sent at the final
/// whistle, before it ends.
constexpr double closingGrace = 3000;

} // namespace

Main::Main(CommandLine options) : options_(std::move(options))
{
    try {
        profile_.emplace(options_);
    } catch (const UnusableProfile& error) {
        unusableProfile_.emplace(error);
        return;
    }
    Files::setStorageFolder(profile_->folder);
    ProtectedStore::install(std::make_unique<desktop::KeyringStore>(profile_->name));
}

void Main::run()
{
    desktop::Desktop desktop({.title = "Football Club", .width = options_.width, .height = options_.height});
    if (unusableProfile_) {
        tellPlayer(desktop, [this](scene::Stage& stage, const Lang& lang) {
            return StartAlert::show(stage, lang, *unusableProfile_);
        });
        throw *unusableProfile_;
    }
    // Said once for the process: the window and its sound card outlive every reboot of the game.
    if (!desktop.whySilent().empty())
        Log::named("app.Main").warn("no sound:", desktop.whySilent());

    multiplatform::ProductSettings product{.build = minigames::Version::version};
    std::optional<server::LocalServer> builtIn;
    if (!options_.server.empty())
        product.hostUrl = options_.server;
    else if (!options_.local)
        product.hostUrl = startBuiltIn(builtIn, desktop).url();

    const auto makeGame = [this](scene::Stage& stage, std::shared_ptr<multiplatform::ExternalAPI> external) {
        return minigames::MiniGame::make<game::CMain>(stage, std::move(external), options_.local);
    };
    minigames::MiniGameLauncher launcher(desktop.stage(), product, startUpValues(), makeGame);
    launcher.start();
    loop_.run();
    loop_.finishAnswers(closingGrace);
    LocalData::flushAll();
}

server::LocalServer& Main::startBuiltIn(std::optional<server::LocalServer>& server, desktop::Desktop& desktop)
{
    try {
        return server.emplace(server::LocalServer::Options{profile_->folder / "world.db", Files::bundleFolder()},
                              serverClock_);
    } catch (const server::UnusableWorld& error) {
        tellPlayer(desktop,
                   [&error](scene::Stage& stage, const Lang& lang) { return StartAlert::show(stage, lang, error); });
        throw;
    }
}

void Main::tellPlayer(desktop::Desktop& desktop, const std::function<Promise<>(scene::Stage&, const Lang&)>& alert)
{
    // Only the player can mend it, so the window tells him how until he closes it. The line on standard error follows,
    // for whoever started the game from a terminal.
    const std::unique_ptr<Lang> lang = StartAlert::language(Files::bundleFolder());
    alert(desktop.stage(), *lang).then(Owner::forever(), [&desktop] { desktop.window().close(); });
    loop_.run();
}

Record Main::startUpValues() const
{
    Record query;
    if (!options_.loginCode.empty())
        query.set("c", options_.loginCode);
    if (options_.skipTutorial)
        query.set("skipTuto", true);
    return query;
}

} // namespace fc::app
