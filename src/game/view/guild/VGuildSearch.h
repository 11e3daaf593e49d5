#pragma once

#include "foundation/promise/Promise.h"
#include "game/view/guild/VGuildList.h"

namespace fc::ui {
class Button;
class Input;
} // namespace fc::ui

namespace fc::game {

/// Finds a guild by its name or id. Until something is searched for, it lists the recommended ones.
class VGuildSearch : public VContainer {
public:
    struct Setup {
        std::optional<VGuildList::Guilds> recommended;
        /// It stays until the next search, or an empty one.
        std::optional<VGuildList::Guilds> result;
        Callback<void(const std::string& text)> searchFn;
        VGuildList::GuildFn guildFn;
        Callback<Promise<>()> createFn;
        Callback<Promise<>()> rankingFn;
    };

    explicit VGuildSearch(CMain& cmain);

    void setup(const Setup& setup);
    void update() override;
    void resize(double width, double height) override;

private:
    void submit();

    VGuildList::Guilds recommended_;
    std::optional<VGuildList::Guilds> result_;
    Callback<void(const std::string&)> searchFn_;
    std::shared_ptr<ui::Text> title_;
    std::shared_ptr<ui::Input> input_;
    std::shared_ptr<ui::Button> ok_;
    std::shared_ptr<ui::Text> resultTitle_;
    std::shared_ptr<VGuildList> list_;
    std::shared_ptr<ui::Button> ranking_;
    std::shared_ptr<ui::Button> create_;
};

} // namespace fc::game
