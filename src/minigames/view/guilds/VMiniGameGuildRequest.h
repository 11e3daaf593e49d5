/*
 * Declares a list row that can be given one member after another while its parts and callbacks
 * stay the same.
 */
#pragma once

#include "minigames/guilds/MiniGameGuilds.h"
#include "ui/Spacing.h"
#include "ui/lists/InfiniteContainerItem.h"

namespace fc::ui {
class Button;
class IconLabel;
class Text;
} // namespace fc::ui

namespace fc::minigames {

/// A player who asks to join. The theme adds all five parts.
class VMiniGameGuildRequest : public ui::InfiniteContainerItem<GuildMemberPtr> {
public:
    using Answer = Callback<Promise<>(const GuildMemberPtr&)>;

    // Goes in before the other parts, because later children are drawn on top.
    void addBackground(std::shared_ptr<DisplayObject> object) { background = addChild(std::move(object)); }
    void addLabel(std::shared_ptr<ui::Text> text);
    void addPoints(std::shared_ptr<ui::IconLabel> iconLabel);
    void addAccept(std::shared_ptr<ui::Button> button);
    void addReject(std::shared_ptr<ui::Button> button);

    void setData(const GuildMemberPtr& newMember) override;
    void setW(double w) override;
    void setH(double h) override;

    GuildMemberPtr member;
    // Set this rather than the button's own click, which already leads here.
    Answer acceptFn;
    Answer rejectFn;
    // Read by setW, so a change shows only after the next sizing.
    ui::Spacing spacing;
    std::shared_ptr<DisplayObject> background;
    std::shared_ptr<ui::Text> label;
    std::shared_ptr<ui::IconLabel> points;
    std::shared_ptr<ui::Button> accept;
    std::shared_ptr<ui::Button> reject;

private:
    // The button keeps a reference to the answer, so pass a field of this row and not a temporary.
    void answerWith(ui::Button& button, const Answer& answer);
};

} // namespace fc::minigames
