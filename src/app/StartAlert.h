#pragma once

#include "foundation/promise/Promise.h"

#include <filesystem>
#include <memory>

namespace fc::inline foundation {
class Lang;
}
namespace fc::scene {
class Stage;
}
namespace fc::server {
class UnusableWorld;
}

namespace fc::app {

class UnusableProfile;

/// Tells the player, in the game's window, what keeps the game from starting that he can mend: what is wrong, where the
/// file or folder is and what to do about it. Started from a desktop's menu, the game has nobody to read its standard
/// error.
namespace StartAlert {

/// The game's texts in the system's language, as a new club would have them, or in English when the game does not
/// speak it. The club's own choice is kept in a world that cannot be opened.
std::unique_ptr<Lang> language(const std::filesystem::path& bundle);

/// These resolve once the player has pressed the alert's button.
Promise<> show(scene::Stage& stage, const Lang& lang, const server::UnusableWorld& error);
Promise<> show(scene::Stage& stage, const Lang& lang, const UnusableProfile& error);

} // namespace StartAlert

} // namespace fc::app
