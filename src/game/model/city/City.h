#pragma once

#include "game/model/city/Building.h"

namespace fc::game {

/// What a city needs of the member who owns it.
class CityOwner {
public:
    virtual unsigned premium() const = 0;
    virtual void setPremium(unsigned premium) = 0;

protected:
    ~CityOwner() = default;
};

/// A club's buildings and balances.
class City {
public:
    City() = default;
    City(const City&) = delete;
    City& operator=(const City&) = delete;
    ~City();

    std::string cityId;
    std::string name;
    int level = 0;
    double xp = 0;
    /// How many works may run at once; negative for any number.
    int builders = 0;
    std::vector<std::shared_ptr<Building>> buildings;

    /// Set only on the player's own city.
    CityOwner* member = nullptr;
    /// Dispatched by whoever changes the money or its cap.
    Signal<> signalMoney;
    /// Dispatched whenever a balance kept here changes, by whatever means: the prices shown follow it.
    Signal<Currency::Kind> signalBalance;

    /// Premium is the member's: without one it reads 0 and cannot be set.
    double balance(Currency::Kind kind) const;
    void setBalance(Currency::Kind kind, double value);
    void add(Currency::Kind kind, double value) { setBalance(kind, balance(kind) + value); }
    double premium() const { return balance(Currency::PREMIUM); }
    double money() const { return balance(Currency::MONEY); }
    double heals() const { return balance(Currency::HEALS); }
    double trainingPoints() const { return balance(Currency::TRAINING); }
    double recruiterPoints() const { return balance(Currency::RECRUITER); }

    /// The caps are kept until resetCaps(), which is due whenever a bank or a training centre changes level.
    double moneyMax() const;
    double trainingPointsMax() const;
    void resetCaps();
    bool isMoneyMaxKnown() const { return moneyMax_ != 0; }
    /// What fits below the cap: never negative, and infinite for a currency without one.
    double room(Currency::Kind kind) const;
    /// Units an hour.
    double production(Currency::Kind kind) const;

    double xpMax() const { return 100.0 * level; }
    /// Gains at most one level; the excess waits for the next call.
    void addXp(double gain);

    int getNbInstances(std::string_view type) const;
    int getMainBuildingLevel() const;
    /// One number of the level data of the first built building of that type; the fallback without one.
    double buildingValue(std::string_view type, std::string_view key, double fallback = 0) const;
    /// How long the first team waits after taking a junior before it may take the next, in milliseconds.
    double juniorRecruitPeriod() const;

    std::string toString() const;
    /// Also links the buildings to the city.
    void fromJSON(const Value& json, UniqueReference* ids);
    static const JsonTable<City>& jsonTable();

private:
    double capacityOf(std::string_view type, double& cache) const;

    std::array<Currency, Currency::kinds.size()> balances_;
    mutable double moneyMax_ = 0;
    mutable double trainingPointsMax_ = 0;
};

} // namespace fc::game
