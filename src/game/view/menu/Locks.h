#pragma once

#include <string>

namespace fc::game {

class City;
class CMain;

/// What a menu says of a page that is not open to the player yet.
namespace Locks {

/// Empty once the stadium is large enough.
std::string exhibition(const CMain& cmain, const City& city);
/// For a city that lacks the building: the stadium level that it needs, or else the building itself.
std::string guild(const CMain& cmain, const City& city);
std::string junior(const CMain& cmain, const City& city);

} // namespace Locks

} // namespace fc::game
