/*
 * Declares a view that stores the callbacks handed to setup, because rows may be created long
 * afterwards.
 */
#pragma once

#include "minigames/view/VMiniGameView.h"
#include "minigames/view/guilds/VMiniGameGuildRequest.h"

namespace fc::ui {
template <class Item>
class InfiniteList;
}

namespace fc::minigames {

/// The players who ask to join the guild.
class VMiniGameGuildRequestList : public VMiniGameView {
public:
    struct Setup {
        // No value means no change, whereas an empty list removes all rows.
        std::optional<MiniGameGuild::Members> requests;
        VMiniGameGuildRequest::Answer acceptFn;
        VMiniGameGuildRequest::Answer rejectFn;
        Callback<void(const GuildMemberPtr&)> profileFn;
    };

    explicit VMiniGameGuildRequestList(MiniGame& game);
    void setup(const Setup& setup);
    void resize(double width, double height) override;

private:
    // Each row gets its own copy, so replacing this one does not reach rows that already exist.
    VMiniGameGuildRequest::Answer acceptFn_;
    VMiniGameGuildRequest::Answer rejectFn_;
    Callback<void(const GuildMemberPtr&)> profileFn_;
    std::shared_ptr<ui::InfiniteList<GuildMemberPtr>> list_;
};

} // namespace fc::minigames
