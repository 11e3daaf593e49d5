#pragma once

namespace fc::minigames::Version {

/// The build number: on the splash, in the login, and against the builds that the host requires.
inline constexpr double version = 0.7;

} // namespace fc::minigames::Version
