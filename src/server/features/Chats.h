#pragma once

#include "server/core/Routes.h"
#include "server/model/Guild.h"

namespace fc::server::Chats {

/// Tells the guild what the player did.
void announce(World& world, const Guild& guild, Id playerId, const std::string& type, Value data = Record());
/// Ends the player's donation request, if there is one.
void withdrawAsk(World& world, const Guild& guild, Id playerId);
void erase(World& world, const Guild& guild);

/// The client takes any refusal that does not begin with "guild" for a fault, and restarts. This makes a bad field
/// "guild.invalid".
Routes::Handler withGuildRefusals(Routes::Handler handler);

} // namespace fc::server::Chats
