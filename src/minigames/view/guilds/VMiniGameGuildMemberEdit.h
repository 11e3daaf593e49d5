#pragma once

#include "minigames/guilds/MiniGameGuilds.h"
#include "minigames/view/VMiniGameView.h"

namespace fc::ui {
class Button;
class Select;
class Text;
} // namespace fc::ui

namespace fc::minigames {

/// Gives a member of the guild a title, or throws them out.
class VMiniGameGuildMemberEdit : public VMiniGameView {
public:
    struct Setup {
        /// The highest level that may be given.
        unsigned rightsMax = 0;
        GuildMemberPtr member;
        Callback<Promise<>()> kickFn;
        Callback<Promise<>(int rights)> submitFn;
    };

    explicit VMiniGameGuildMemberEdit(MiniGame& game);
    void setup(const Setup& setup);
    void resize(double width, double height) override;

private:
    std::shared_ptr<ui::Select> rights_;
    std::shared_ptr<ui::Text> rightsText_;
    std::shared_ptr<ui::Container> options_;
    std::shared_ptr<ui::Button> kick_;
    std::shared_ptr<ui::Button> submit_;
};

} // namespace fc::minigames
