/*
 * Holds one amount for each currency, reachable by field or by Currency::Kind, so that code can
 * work with a kind chosen at run time.
 */
#pragma once

#include "foundation/meta/JsonFwd.h"
#include "game/model/city/Currency.h"

namespace fc::game {

/// Currencies that are credited together.
struct Reward {
    double premium = 0;
    double money = 0;
    double heals = 0;
    double trainingPoints = 0;
    double recruiterPoints = 0;

    // The other currencies stay at 0.
    static Reward of(Currency::Kind kind, double amount);

    double& operator[](Currency::Kind kind);
    double operator[](Currency::Kind kind) const;
    bool operator==(const Reward&) const = default;

    static const JsonTable<Reward>& jsonTable();
};

} // namespace fc::game
