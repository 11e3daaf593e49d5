/*
 * Names the kinds of currency, converts between a kind and its spelling, and wraps a single
 * balance, which is held in a SecureValue.
 */
#pragma once

#include "foundation/anticheat/SecureValue.h"
#include "platform/runtime/Numbers.h"

#include <array>
#include <optional>
#include <string_view>

namespace fc::game {

/// One balance of a club.
class Currency {
public:
    // The order matters: name(), the balances of City and the field array of Reward are all
    // indexed by the kind.
    enum Kind { PREMIUM, MONEY, HEALS, TRAINING, RECRUITER };
    static constexpr std::array kinds{PREMIUM, MONEY, HEALS, TRAINING, RECRUITER};

    /// As requests, replies and language keys spell it.
    static constexpr const char* name(Kind kind)
    {
        return std::array{"premium", "money", "heals", "trainingPoints", "recruiterPoints"}[kind];
    }

    // The match is exact: "heals" gives HEALS, "Heals" gives nothing.
    static constexpr std::optional<Kind> named(std::string_view text)
    {
        for (const Kind kind : kinds)
            if (text == name(kind))
                return kind;
        return std::nullopt;
    }

    double value() const { return value_.number(); }
    void setValue(double value) { value_.setNumber(value); }

private:
    SecureValue value_;
};

} // namespace fc::game
