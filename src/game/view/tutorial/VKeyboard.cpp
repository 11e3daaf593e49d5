/*
 * Draws a space bar and four arrow keys, all from one key picture and one arrow picture, and lets
 * touches pass. Distances are counted in the size of a single key.
 */
#include "game/view/tutorial/VKeyboard.h"

#include "game/view/theme/Theme.h"
#include "ui/display/Image.h"

#include <numbers>

namespace fc::game {

namespace {

constexpr Rect keyGrid{32, 29, 113, 100};
constexpr double spaceBarKeys = 5;
constexpr double gap = 200;

} // namespace

VKeyboard::VKeyboard(CMain& cmain) : VContainer(cmain)
{
    name = "keyboard";
    setTouchable(false);

    const auto spaceBar = addKey({});
    // Measured before the bar is stretched, while it still has the size of one key.
    const double keyW = spaceBar->width(), keyH = spaceBar->height();
    spaceBar->setY(keyH);
    spaceBar->setScale9Grid(keyGrid);
    spaceBar->setWidth(spaceBarKeys * keyW);

    // The bar is five keys wide, so the arrows start at 5 * keyW + 200 and the whole is 8 * keyW +
    // 200 wide.
    const double left = spaceBar->width() + gap;
    addArrowKey({left, keyH})->setRotation(-std::numbers::pi / 2);
    addArrowKey({left + keyW, keyH})->setScaleY(-1);
    addArrowKey({left + 2 * keyW, keyH})->setRotation(std::numbers::pi / 2);
    addArrowKey({left + keyW, 0});
    resize(left + 3 * keyW, 2 * keyH);
}

std::shared_ptr<ui::Image> VKeyboard::addKey(Point position)
{
    auto key = add<ui::Image>(theme().texture("tuto/keyboard_key", "ui2"));
    key->setPosition(position.x, position.y);
    return key;
}

std::shared_ptr<ui::Image> VKeyboard::addArrowKey(Point position)
{
    const auto key = addKey(position);
    auto arrow = add<ui::Image>(theme().texture("tuto/keyboard_arrow", "ui2"));
    // With the pivot in the middle, the constructor's turns and flips leave the arrow in place on
    // its key.
    arrow->centerPivot();
    arrow->setPosition(position.x + key->width() / 2, position.y + key->height() / 2 - 8);
    return arrow;
}

} // namespace fc::game
