#pragma once

#include "platform/runtime/Value.h"

namespace fc::minigames {

class MiniGame;

/// Builds the game's one configuration, and passes its settings on.
namespace BootConfig {

/// Moves a login code out of the start-up values, which are logged and sent, into the options.
void takeLoginCode(MiniGame& game);
/// Merges the loaded files under the start-up values and hands the result to the game.
void merge(MiniGame& game, const Value& files);
/// The address of the game server. Throws when the device can use none.
std::string restUrl(const MiniGame& game);
/// Tells the asset folders and the outside services their settings.
void configureServices(MiniGame& game);

} // namespace BootConfig
} // namespace fc::minigames
