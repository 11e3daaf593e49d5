#pragma once

#include "game/data/DataBuildings.h"
#include "game/data/DataMatch.h"
#include "game/data/DataMoneySelling.h"
#include "game/data/DataTeam.h"
#include "game/data/DataTimeSelling.h"

namespace fc::game {

/// The game's rule tables. Those that no configuration changes stand alone: DataStrategy, DataName and DataLeague.
///
/// Models are made by the JSON mapping, so they cannot be handed the tables. They use those of their thread, which lets
/// a server in the same process play by its own.
class Data {
public:
    /// Lends tables to this thread for as long as it lives. Any number of threads may borrow the same ones.
    class Scope {
    public:
        explicit Scope(const Data& data);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        const Data* former_;
    };

    static constexpr double refundRate = 1;
    /// Seconds.
    static constexpr double pollingDefault = 60;
    static constexpr double pollingAuctions = 10;
    static constexpr const char* guildDonationType = "donations.ask";

    /// Throws Err when the configuration lacks "data" or a group of prices.
    explicit Data(const Value& config);

    /// Replaces this thread's own tables: keep no pointer into the former ones.
    static void init(const Value& config);
    /// The borrowed tables, or else the thread's own.
    static const Data& current();
    /// The one value that a reply may change. Borrowed tables stay as they are.
    static void setTrainingCostBase(double base);

    DataTeam team;
    DataMatch match;
    DataBuildings buildings;
    DataTimeSelling timeSelling;
    DataMoneySelling moneySelling;
    /// Divides building times and production periods.
    double timeSpeed;
    int guildCreationPrice;
};

} // namespace fc::game
