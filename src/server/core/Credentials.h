#pragma once

#include "server/core/World.h"

/// The secrets that stand for a member. Only their hashes are stored.
namespace fc::server::Credentials {

enum class Kind { loginCode, session, device };

/// 0 when the secret is not known.
Id memberOf(World& world, Kind kind, const std::string& secret);
/// Makes a long random secret for the member, and gives it for the one time that it can be read.
std::string issue(World& world, Kind kind, Id memberId);
void assign(World& world, Kind kind, const std::string& secret, Id memberId);
void revoke(World& world, Kind kind, const std::string& secret);

} // namespace fc::server::Credentials
