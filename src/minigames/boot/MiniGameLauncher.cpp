#include "minigames/boot/MiniGameLauncher.h"

#include "minigames/MiniGame.h"
#include "minigames/MiniGameDisplay.h"
#include "minigames/boot/MiniGameBoot.h"
#include "minigames/boot/MiniGameNative.h"
#include "minigames/view/theme/MiniGameThemeModifier.h"
#include "multiplatform/ExternalAPI.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Loop.h"
#include "platform/scene/Host.h"

namespace fc::minigames {

MiniGameLauncher::MiniGameLauncher(scene::Stage& stage, multiplatform::ProductSettings product, Record query,
                                   Factory makeGame)
    : stage_(stage),
      storage_(Files::storageFolder()),
      hostUrl_(product.hostUrl),
      query_(std::move(query)),
      makeGame_(std::move(makeGame)),
      services_(stage, std::move(product))
{}

MiniGameLauncher::~MiniGameLauncher()
{
    MiniGame::boot = nullptr;
    if (!game_)
        return;
    game_->booter->shutdown();
    if (game_->display->instance)
        game_->display->instance->dispose();
}

void MiniGameLauncher::start()
{
    registerNativeThemeModifier();
    boot();
}

void MiniGameLauncher::boot()
{
    // A reboot is called from one of the former game's own callbacks.
    Loop::current().releaseLater(std::exchange(game_, nullptr));
    ++bootCount_;

    // The game keeps these, so that with several launchers in one process each game reboots through its own.
    MiniGame::boot = [this] { boot(); };
    Files::setStorageFolder(storage_);
    auto external = std::make_shared<multiplatform::ExternalAPI>(stage_);
    services_.install(*external);
    game_ = makeGame_(stage_, std::move(external));

    // Start-up values win over the configuration files, so a cached file cannot pin the address of an earlier run.
    game_->config = Record{{"query", query_},
                           {"restUrl", hostUrl_ + "rest"},
                           {"staticUrl", hostUrl_ + "assets/"},
                           {"paymentUrl", hostUrl_ + "rest/action/payment"}};
    game_->options.pagesUrl = hostUrl_;
    // A bad login code reboots the game, so a second use would never end.
    query_.erase("c");
    booted_ = MiniGameNative::init(*game_, hostUrl_ + "assets/");
}

} // namespace fc::minigames
