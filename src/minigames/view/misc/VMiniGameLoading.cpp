/*
 * Dims the screen and turns a spinner on it: the add methods supply the parts, resize fits them to
 * the screen, and update advances the rotation. Either part may be absent.
 */
#include "minigames/view/misc/VMiniGameLoading.h"

#include "platform/scene/Quad.h"

#include <numbers>

namespace fc::minigames {

void VMiniGameLoading::addQuadBackground(scene::Color color, double alpha)
{
    background = add<scene::Quad>(1, 1, color);
    background->setAlpha(alpha);
}

void VMiniGameLoading::addLoading(std::shared_ptr<DisplayObject> spinner)
{
    loading = addChild(std::move(spinner));
    // The pivot in the middle makes the spinner turn on the spot, and lets resize centre it by
    // position alone.
    loading->setPivot(half(loading->width()), half(loading->height()));
}

void VMiniGameLoading::update(double elapsed)
{
    if (loading)
        loading->setRotation(loading->rotation() + std::numbers::pi / 2 * elapsed);
}

void VMiniGameLoading::resize(double width, double height)
{
    Container::resize(width, height);
    if (background) {
        background->setWidth(width);
        background->setHeight(height);
    }
    if (loading)
        loading->setPosition(half(width), half(height));
}

} // namespace fc::minigames
