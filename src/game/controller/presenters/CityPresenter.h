#pragma once

#include "game/model/city/Currency.h"
#include "platform/runtime/Callback.h"

#include <memory>

namespace fc::game {

class Building;

/// What the club asks of the city screen, which in turn calls CCity::enterFrame() while it shows.
class CityPresenter {
public:
    virtual ~CityPresenter() = default;

    /// The city gives way to a match, and comes back centred on its stadium.
    virtual void hideCity() = 0;
    virtual void showCity() = 0;

    virtual void select(const std::shared_ptr<Building>& building) = 0;
    /// The quantity is 0 when the store is full.
    virtual void onProduce(const std::shared_ptr<Building>& building, Currency::Kind kind, double quantity) = 0;
    /// There is no helicopter while the city is away. With `drop` it lets go of its gift before it leaves.
    virtual void showHelicopter(Callback<> clickFn) = 0;
    virtual void hideHelicopter(bool drop) = 0;
    /// The building has reached its next level.
    virtual void onUpgrade(const std::shared_ptr<Building>& building) = 0;
    /// The city's buildings have been read again: some may be new, and some gone.
    virtual void update() = 0;
};

} // namespace fc::game
