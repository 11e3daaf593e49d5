#pragma once

#include "game/model/city/Currency.h"

#include <memory>

namespace fc::game {

class Building;

/// What the club asks of the city screen, which in turn calls CCity::enterFrame() while it shows. This one shows
/// nothing.
class CityPresenter {
public:
    virtual ~CityPresenter() = default;

    /// The city gives way to a match, and comes back centred on its stadium.
    virtual void hideCity() {}
    virtual void showCity() {}

    virtual void select(const std::shared_ptr<Building>& /*building*/) {}
    /// The quantity is 0 when the store is full.
    virtual void onProduce(const std::shared_ptr<Building>& /*building*/, Currency::Kind /*kind*/, double /*quantity*/)
    {}
    /// The building has reached its next level.
    virtual void onUpgrade(const std::shared_ptr<Building>& /*building*/) {}
};

} // namespace fc::game
