/*
 * Declares a list row that is assembled through its add methods, then reused by passing it new
 * data and sizes. The background goes in first if it is to lie behind the rest, as children stack
 * in the order of adding.
 */
#pragma once

#include "minigames/messages/MiniGameInbox.h"
#include "ui/Spacing.h"
#include "ui/display/Image.h"
#include "ui/lists/InfiniteContainerItem.h"
#include "ui/text/Text.h"

namespace fc::minigames {

class MiniGameTheme;

/// A message in the list: its sender above its title.
class VMiniGameInboxItem : public ui::InfiniteContainerItem<InboxMessagePtr> {
public:
    explicit VMiniGameInboxItem(MiniGameTheme& theme) : theme_(theme) {}

    void addBackground(std::shared_ptr<DisplayObject> object) { background_ = addChild(std::move(object)); }
    /// Does nothing without a texture.
    void addIcon(const scene::Texture& texture);
    void addFrom(std::shared_ptr<ui::Text> text) { from_ = addChild(std::move(text)); }
    void addTitle(std::shared_ptr<ui::Text> text) { title_ = addChild(std::move(text)); }

    void setData(const InboxMessagePtr& message) override;
    void setW(double w) override;
    void setH(double h) override;

    // Read during setW and setH, so a change shows once they run again.
    ui::Spacing spacing;

private:
    // Held by reference, so the theme has to outlive the row.
    MiniGameTheme& theme_;
    std::shared_ptr<DisplayObject> background_;
    // Stays null when addIcon got no texture.
    std::shared_ptr<ui::Image> icon_;
    std::shared_ptr<ui::Text> from_;
    std::shared_ptr<ui::Text> title_;
};

} // namespace fc::minigames
