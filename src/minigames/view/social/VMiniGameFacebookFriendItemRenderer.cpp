#include "minigames/view/social/VMiniGameFacebookFriendItemRenderer.h"

namespace fc::minigames {

void VMiniGameFacebookFriendItemRenderer::addCheck(std::shared_ptr<ui::Button> button)
{
    check = addChild(std::move(button));
    check->setTouchable(false);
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
    check->setX(picture->x() - gap / 4);
    username->setX(picture->x() + picture->width() + gap);
    username->setWidth(innerR() - username->x());
}

void VMiniGameFacebookFriendItemRenderer::setH(double h)
{
    Button::setH(h);
    picture->setY(half(h - picture->height()));
    check->setY(picture->y() + picture->height() - check->h() + gap / 4);
    username->setY(picture->y());
    username->setHeight(picture->height());
}

} // namespace fc::minigames
