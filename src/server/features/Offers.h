#pragma once

#include "server/core/World.h"
#include "server/model/Member.h"

/// The packs that are for sale and the helicopter's gifts. Both come by themselves once the club has grown a little.
namespace fc::server::Offers {

/// Puts a pack on sale in place of the present one. The kind is a currency's name, "player" or "junior".
void offerPack(World& world, const Member& member, const std::string& kind);
void sendHelicopter(World& world, const Member& member, bool video);

} // namespace fc::server::Offers
