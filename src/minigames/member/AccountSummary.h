#pragma once

#include <string>

namespace fc::minigames {

/// What the player is shown of an account, when there are two to choose from.
struct AccountSummary {
    std::string name;
    double value = 0;
};

} // namespace fc::minigames
