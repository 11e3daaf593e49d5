#pragma once

#include "minigames/chat/MiniGameChatItem.h"
#include "ui/Spacing.h"
#include "ui/lists/InfiniteContainerItem.h"

namespace fc::ui {
class Text;
}

namespace fc::minigames {

class MiniGame;

/// A row of the chat, as high as its parts need. Each kind of row adds the parts that it has.
class VMiniGameChatItem : public ui::InfiniteContainerItem<ChatItemPtr> {
public:
    explicit VMiniGameChatItem(MiniGame& game) : game(game) {}

    void addBackground(std::shared_ptr<DisplayObject> object) { background = addChild(std::move(object)); }
    void addTitle(std::shared_ptr<ui::Text> newTitle);
    void addText(std::shared_ptr<ui::Text> newText);

    /// Calls setup(), then lays the row out at its width.
    void setData(const ChatItemPtr& newItem) override;
    /// The height follows.
    void setW(double w) override;
    void setH(double h) override;

    MiniGame& game;
    ChatItemPtr item;
    /// The margins set the background off from the row's edges.
    ui::Spacing spacing;
    std::shared_ptr<DisplayObject> background;
    std::shared_ptr<ui::Text> title;
    std::shared_ptr<ui::Text> text;

protected:
    /// Shows the item. Until the base has run, `item` is still the former one.
    virtual void setup(const ChatItemPtr& newItem);
    virtual double neededHeight() const;
};

} // namespace fc::minigames
