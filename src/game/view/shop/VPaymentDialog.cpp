/*
 * Adds two arrows to the base dialog and centres the strip of cards when there is room to spare.
 * The arrows are made in init(), and resize() leaves them alone until there is a list. It then
 * compares the list's width with its content to choose between centring and arrows.
 */
#include "game/view/shop/VPaymentDialog.h"

#include "game/view/theme/Theme.h"
#include "minigames/MiniGame.h"
#include "ui/controls/Button.h"
#include "ui/lists/InfiniteTiledList.h"

namespace fc::game {

void VPaymentDialog::init()
{
    VMiniGamePaymentDialog::init();
    name = "shop";
    isModal = true;
    auto& theme = static_cast<Theme&>(game->theme());
    leftButton_ = addArrow(theme.createButtonLeft(), 1);
    rightButton_ = addArrow(theme.createButtonRight(), -1);
}

std::shared_ptr<ui::Button> VPaymentDialog::addArrow(std::shared_ptr<ui::Button> arrow, int direction)
{
    arrow->name = direction > 0 ? "left" : "right";
    arrow->click = {this, [this, direction] { list->scrollBy(direction * list->itemWidth(), 0, 0.2); }};
    return addChild(std::move(arrow));
}

void VPaymentDialog::resize(double width, double height)
{
    VMiniGamePaymentDialog::resize(width, height);
    if (!list)
        return;
    // A list 1000 wide with 700 of content has 300 to spare, so it moves right by 150 and becomes
    // 700 wide. A negative value leaves its bounds alone and shows the arrows.
    const double spare = list->w() - list->getContentWidth();
    list->setX(list->x() + half(std::max(spare, 0.0)));
    list->setW(list->w() - std::max(spare, 0.0));

    leftButton_->setX(innerL());
    rightButton_->setX(innerR() - rightButton_->w());
    for (const auto& arrow : {leftButton_, rightButton_}) {
        arrow->setVisible(spare < 0);
        arrow->setY(half(height - arrow->h()));
        addChild(arrow); // Above the list, which came later.
    }
}

} // namespace fc::game
