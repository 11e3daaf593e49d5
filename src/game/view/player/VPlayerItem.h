#pragma once

#include "game/view/player/PlayerCells.h"

namespace fc::game {

/// The base of the rows that show a player, or an item that holds one.
template <class T = std::shared_ptr<Player>>
class VPlayerItem : public VListItem<T> {
public:
    using VListItem<T>::VListItem;

    void setW(double w) override
    {
        VListItem<T>::setW(w);
        cells.layOut();
    }

    void setH(double h) override
    {
        VListItem<T>::setH(h);
        cells.layOut();
    }

protected:
    PlayerCells cells{*this};
};

} // namespace fc::game
