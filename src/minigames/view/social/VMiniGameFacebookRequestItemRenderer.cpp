/*
 * Fills a request row and sets its parts in a line: check, sender's picture, message and image.
 * Widths and x positions are worked out in setW(), heights and y positions in setH(). setData()
 * ends by resizing the row to its own size, because a new image may measure differently from the
 * last.
 */
#include "minigames/view/social/VMiniGameFacebookRequestItemRenderer.h"

#include "minigames/MiniGame.h"
#include "minigames/view/theme/MiniGameTheme.h"

namespace fc::minigames {

void VMiniGameFacebookRequestItemRenderer::addCheck(std::shared_ptr<ui::Button> button)
{
    check = addChild(std::move(button));
    // The check takes no touches itself; setData() makes it mirror the row's selection.
    check->setTouchable(false);
}

void VMiniGameFacebookRequestItemRenderer::setData(const FacebookRequest& request)
{
    // The picture needs a friend, so one is made with just the id. Without a sender the id is
    // empty, which leaves the default picture.
    const auto sender = std::make_shared<multiplatform::FacebookFriend>();
    sender->id = request.from ? request.from->id : "";
    picture->setPerson(sender);
    message->setText(ui::labelOf(request, messageFormatter));
    image->setTexture(game_.theme().getFacebookRequestTexture(request.data));
    image->readjustSize();
    setEnabled(request.enabled);
    check->setEnabled(request.enabled);
    check->setSelected(request.enabled && isItemSelected());
    resize(w(), h());
}

void VMiniGameFacebookRequestItemRenderer::setW(double w)
{
    Button::setW(w);
    check->setX(innerL());
    picture->setX(check->x() + check->w() + gap);
    image->setX(innerR() - image->width());
    message->setX(picture->x() + picture->width() + gap);
    // With the message at 150, the image at 400 and a gap of 10, the text gets 240. A row that is
    // too narrow gives 1 and not a negative width.
    message->setWidth(std::max(1.0, image->x() - gap - message->x()));
}

void VMiniGameFacebookRequestItemRenderer::setH(double h)
{
    Button::setH(h);
    message->setHeight(picture->height());
    for (auto* part : std::initializer_list<DisplayObject*>{check.get(), picture.get(), message.get(), image.get()})
        part->setY(half(h - getHeight(*part)));
}

} // namespace fc::minigames
