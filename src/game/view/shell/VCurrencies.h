#pragma once

#include "game/view/shell/VCurrency.h"
#include "game/view/utils/VContainer.h"

namespace fc::game {

class City;

/// The header's row of counters. Its position is its right edge, so it grows to the left.
class VCurrencies : public VContainer {
public:
    using AddFn = Callback<void(Currency::Kind)>;
    struct Setup {
        std::shared_ptr<City> city;
        std::optional<bool> home;
        AddFn addFn;
    };

    explicit VCurrencies(CMain& cmain);

    /// Leaves only premium, and money at home.
    void setup(const Setup& setup);
    void update() override;
    /// Adds a counter until the next setup.
    void show(Currency::Kind kind);

    const std::shared_ptr<VCurrency>& counter(Currency::Kind kind) const { return counters_[kind]; }

private:
    void updateMoney();
    void layOut();

    std::shared_ptr<City> city_;
    bool home_ = true;
    AddFn addFn_;
    Subscription moneyChanges_;
    std::array<std::shared_ptr<VCurrency>, Currency::kinds.size()> counters_;
};

} // namespace fc::game
