/*
 * Fills one row of the message list and lays it out: setData writes the texts and lets the theme
 * restyle them, setW places the parts across, and setH centres them down the row. The icon is
 * optional throughout, but the background and both texts must have been added before any of these
 * calls.
 */
#include "minigames/view/messages/VMiniGameInboxItem.h"

#include "minigames/view/theme/MiniGameTheme.h"

namespace fc::minigames {

void VMiniGameInboxItem::addIcon(const scene::Texture& texture)
{
    if (texture)
        icon_ = add<ui::Image>(texture);
}

void VMiniGameInboxItem::setData(const InboxMessagePtr& message)
{
    from_->setText(!message ? "" : message->from ? message->from->name : "Server");
    title_->setText(message ? message->title : "");
    if (!message)
        return;
    // Formatting comes after the text and is skipped for a null message, because the theme takes
    // the message by reference.
    theme_.formatInboxItemTitle(*title_, *message);
    theme_.formatInboxItemFrom(*from_, *message);
    if (icon_)
        theme_.formatInboxItemIcon(*icon_, *message);
}

void VMiniGameInboxItem::setW(double w)
{
    InfiniteContainerItem::setW(w);
    background_->setWidth(w);
    if (icon_)
        icon_->setX(spacing.paddingL);
    const double left = icon_ ? ui::Spacing::right(*icon_, spacing.paddingL) : spacing.paddingL;
    for (ui::Text* text : {from_.get(), title_.get()}) {
        text->setX(left);
        text->setWidth(w - left - spacing.paddingR);
    }
}

void VMiniGameInboxItem::setH(double h)
{
    InfiniteContainerItem::setH(h);
    background_->setHeight(h);
    if (icon_)
        icon_->setY(half(h - icon_->height()));
    // Sender, gap and title are centred as one block: with h 60, two texts 20 high and a gap of 4,
    // the sender starts at 8 and the title at 32.
    from_->setY(half(h - from_->height() - spacing.gap - title_->height()));
    title_->setY(ui::Spacing::below(*from_, spacing.gap));
}

} // namespace fc::minigames
