#pragma once

#include "world/town/Layout.h"

#include <deque>

namespace world::town {

/// Everything that stands on the map's ground, placed wherever the plots and the streets leave room.
class Scenery {
public:
    struct Item {
        const Sprite* sprite;
        Point feet;
    };

    Scenery();

    void paint(Canvas& map) const;
    /// The trees that reach over a street. They are left to the map's skeleton, which draws them over its cars.
    const std::vector<Item>& streetTrees() const { return streetTrees_; }

private:
    struct Claim {
        vec2 spot;
        float radius;
    };

    const Sprite* shoot(const Model& model, float scale = 1);
    void put(const Sprite* sprite, vec2 spot, float radius);
    /// Whether something that wide and tall (in pixels) touches nothing, and covers no plot.
    bool hasRoom(vec2 spot, float radius, float height) const;

    void addSquares();
    void addSeaside();
    void addLamps();
    void addHouses();
    void addPlants();

    std::deque<Sprite> sprites_;
    std::vector<Item> items_;
    std::vector<Item> streetTrees_;
    std::vector<Claim> claims_;
};

} // namespace world::town
