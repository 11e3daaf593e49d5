/*
 * Boots a whole second game through a launcher on this object's own stage, and takes it down in
 * the order that its destructors need, ending with one more turn of the loop.
 */
#include "support/game/OtherClub.h"

#include "foundation/utils/LocalData.h"
#include "minigames/Version.h"
#include "minigames/boot/MiniGameBoot.h"
#include "platform/runtime/Loop.h"

namespace fc::test {

OtherClub::OtherClub(const std::string& hostUrl) : folders_(Files::bundleFolder())
{
    const multiplatform::ProductSettings product{.hostUrl = hostUrl, .build = minigames::Version::version};
    launcher_ = std::make_unique<minigames::MiniGameLauncher>(
        stage, product, Record{{"skipTuto", true}},
        [](scene::Stage& stage, std::shared_ptr<multiplatform::ExternalAPI> external) {
            return minigames::MiniGame::make<game::CMain>(stage, std::move(external));
        });
    launcher_->start();
}

OtherClub::~OtherClub()
{
    LocalData::flushAll();
    launcher_.reset();
    stage.overlay().removeChildren();
    // What was released goes now, while the stage that its destructors may use is still there.
    Loop::current().turn();
}

bool OtherClub::ready() const
{
    // The launcher is asked for its game only once the boot has resolved; a reboot makes it
    // unready again.
    return launcher_->booted().resolved() && !launcher_->game().booter->rebooting();
}

game::CMain& OtherClub::cmain()
{
    // The cast holds, as the constructor's factory makes a game::CMain.
    return static_cast<game::CMain&>(launcher_->game());
}

} // namespace fc::test
