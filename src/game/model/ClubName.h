#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The rule of a club's name, which the first team, the junior team and the city share.
namespace fc::game::ClubName {

inline constexpr std::size_t shortest = 3;
inline constexpr std::size_t longest = 32;

/// The name as the club keeps it, without the blanks around it, or none when it cannot be one: fewer than `shortest`
/// characters as typed, or once trimmed more than `longest`, nothing that shows, or a character that breaks the line or
/// reorders the text around it. The name dialog asks before anything is spent or sent, and the server before it
/// renames, both of the whole name however many blanks surround it, so the two refuse the same names.
std::optional<std::string> kept(std::string_view typed);

} // namespace fc::game::ClubName
