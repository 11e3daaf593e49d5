#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fc::minigames {

/// A friend asks the player for something, or gives it.
struct FacebookRequest {
    struct Sender {
        std::string id;
        std::string name;

        bool operator==(const Sender&) const = default;
    };

    /// Empty for one that came with the start-up query.
    std::string id;
    /// "ask_" or "send_", then the type.
    std::string data;
    std::optional<Sender> from;
    /// Whether it can be accepted.
    bool enabled = true;

    std::string type() const { return data.substr(data.find('_') + 1); }
    bool isAsk() const { return data.starts_with("ask_"); }
    bool isGift() const { return data.starts_with("send_"); }
    bool operator==(const FacebookRequest&) const = default;
};

using FacebookRequests = std::vector<FacebookRequest>;

} // namespace fc::minigames
