#pragma once

#include <functional>
#include <string>

namespace fc::game {

class Team;

namespace DataName {

/// A first name, if possible one that nobody in the team has. `random` gives numbers in [0, 1); without it they come
/// from the current loop.
std::string getName(const Team* team = nullptr, const std::function<double()>& random = {});

} // namespace DataName
} // namespace fc::game
