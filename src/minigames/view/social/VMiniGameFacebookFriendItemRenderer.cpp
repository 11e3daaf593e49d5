/*
 * Fills and lays out a friend's tile: the picture at the left, the name beside it at the same
 * height, and a check that mirrors the list's selection. A tile without a list ignores its data.
 */
#include "minigames/view/social/VMiniGameFacebookFriendItemRenderer.h"

namespace fc::minigames {

// The picture has to be there already, since its width sets the scale: 50 against a check 40 wide
// gives 25 / 40 = 0.625. A small check is never enlarged.
void VMiniGameFacebookFriendItemRenderer::addCheck(std::shared_ptr<ui::Button> button)
{
    check = addChild(std::move(button));
    check->setTouchable(false);
    // It lies on a corner of the picture, and must not hide it.
    check->setScale(std::min(1.0, picture->width() / 2 / check->w()));
}

void VMiniGameFacebookFriendItemRenderer::setData(const FriendPtr& person)
{
    if (!person || !list)
        return;
    name = "friend." + person->id;
    picture->setPerson(person);
    username->setText(person->name);
    check->setSelected(isItemSelected());
}

void VMiniGameFacebookFriendItemRenderer::setW(double w)
{
    Button::setW(w);
    picture->setX(innerL());
    // Shifted outwards by a quarter of the gap, as it is at the bottom in setH().
    check->setX(picture->x() - gap / 4);
    username->setX(picture->x() + picture->width() + gap);
    username->setWidth(innerR() - username->x());
}

void VMiniGameFacebookFriendItemRenderer::setH(double h)
{
    Button::setH(h);
    picture->setY(half(h - picture->height()));
    check->setY(picture->y() + picture->height() - check->height() + gap / 4);
    username->setY(picture->y());
    username->setHeight(picture->height());
}

} // namespace fc::minigames
