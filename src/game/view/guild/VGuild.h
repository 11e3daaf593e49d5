/*
 * Declares the guild page, which keeps one shared guild record and the widgets that present it.
 * Callers pass the guild with its callbacks to setup(), and can then call update() to show changes
 * in the same record.
 */
#pragma once

#include "game/view/guild/VGuildDescription.h"
#include "game/view/guild/VGuildMemberItem.h"
#include "game/view/utils/VPage.h"

namespace fc::game {

/// The page of one guild, the player's own or another.
class VGuild : public VPage {
public:
    struct Setup {
        std::shared_ptr<MiniGameGuild> guild;
        ui::Action rankingFn;
        ui::Action joinFn;
        ui::Action requestFn;
        ui::Action leaveFn;
        // This and editFn are passed on to the description column; requestFn belongs to a button
        // of the page itself.
        ui::Action requestsFn;
        ui::Action editFn;
        Callback<void(const MiniGameGuildMember&)> memberFn;
    };

    explicit VGuild(CMain& cmain);

    void setup(const Setup& setup);
    void update() override;
    const std::shared_ptr<MiniGameGuild>& guild() const { return guild_; }
    void resize(double width, double height) override;

private:
    std::shared_ptr<ui::Button> addButton(std::shared_ptr<ui::Button> button, std::string buttonName);
    void layOutButtons();

    // Null until the first setup(), and update() returns early while it is.
    std::shared_ptr<MiniGameGuild> guild_;
    Callback<void(const MiniGameGuildMember&)> memberFn_;
    std::shared_ptr<VGuildDescription> description_;
    std::shared_ptr<ui::Text> title_;
    std::shared_ptr<ui::InfiniteList<VGuildMemberItem::Item>> list_;
    std::shared_ptr<ui::Container> buttons_;
    std::shared_ptr<ui::Button> ranking_;
    std::shared_ptr<ui::Button> join_;
    std::shared_ptr<ui::Button> request_;
    std::shared_ptr<ui::Button> leave_;
};

} // namespace fc::game
