/*
 * Spins the ball and the ring in opposite directions; addCircle has to come before update or
 * resize, which both dereference circle.
 */
#include "game/view/utils/VLoading.h"

#include <numbers>

namespace fc::game {

void VLoading::addCircle(std::shared_ptr<DisplayObject> ring)
{
    circle = addChild(std::move(ring));
    circle->alignPivot();
}

void VLoading::update(double elapsed)
{
    // Scaling by the elapsed time keeps the speed independent of the frame rate.
    loading->setRotation(loading->rotation() + 0.3 * std::numbers::pi * elapsed);
    circle->setRotation(circle->rotation() - 0.8 * std::numbers::pi * elapsed);
}

void VLoading::resize(double width, double height)
{
    VMiniGameLoading::resize(width, height);
    circle->setPosition(loading->x(), loading->y());
}

} // namespace fc::game
