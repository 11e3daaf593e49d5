/*
 * Lays out a chat row whose background, title and text are each optional. Data and width both lead
 * to the height: setData() fills the parts and calls setW(), which sizes them and passes
 * neededHeight() to setH(), where they get their vertical places.
 */
#include "minigames/view/chat/VMiniGameChatItem.h"

#include "minigames/MiniGame.h"
#include "ui/text/Text.h"

namespace fc::minigames {

void VMiniGameChatItem::addTitle(std::shared_ptr<ui::Text> newTitle)
{
    title = addChild(std::move(newTitle));
}

void VMiniGameChatItem::addText(std::shared_ptr<ui::Text> newText)
{
    text = addChild(std::move(newText));
}

void VMiniGameChatItem::setData(const ChatItemPtr& newItem)
{
    setup(newItem);
    // The width stays the same, but new text may need another height.
    setW(w());
}

void VMiniGameChatItem::setup(const ChatItemPtr& newItem)
{
    item = newItem;
    if (title)
        title->setText(item->getTitle());
    if (text)
        text->setText(item->getText(*game.lang));
}

void VMiniGameChatItem::setW(double w)
{
    InfiniteContainerItem::setW(w);
    if (background) {
        background->setX(spacing.marginL);
        background->setWidth(w - spacing.marginH());
    }
    for (ui::Text* part : {title.get(), text.get()}) {
        if (part) {
            part->setX(spacing.spacingL());
            part->setWidth(w - spacing.spacingH());
        }
    }
    // This comes last because the height of the texts can depend on the width just set.
    setH(neededHeight());
}

void VMiniGameChatItem::setH(double h)
{
    InfiniteContainerItem::setH(h);
    if (background)
        background->setHeight(h);
    if (title)
        title->setY(spacing.paddingT);
    if (text)
        text->setY(title ? ui::Spacing::below(*title, spacing.gap) : spacing.paddingT);
}

double VMiniGameChatItem::neededHeight() const
{
    // With spacingV() 20, a gap of 5, a title of 18 and a text of 40 the row is 83 high; without
    // the title, 60.
    return spacing.spacingV() + (title ? title->height() + spacing.gap : 0) + (text ? text->height() : 0);
}

} // namespace fc::minigames
