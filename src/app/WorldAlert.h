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

/// Tells the player, in the game's window, why the world of the built-in server cannot be opened, where its file is
/// and what he can do about it. Started from a desktop's menu, the game has nobody to read its standard error.
namespace WorldAlert {

/// The game's texts in the system's language, as a new club would have them, or in English when the game does not
/// speak it. The club's own choice is kept in the world that cannot be opened.
std::unique_ptr<Lang> language(const std::filesystem::path& bundle);

/// Resolves once the player has pressed its button.
Promise<> show(scene::Stage& stage, const Lang& lang, const server::UnusableWorld& error);

} // namespace WorldAlert

} // namespace fc::app
