/*
 * Declares a form that is built once and then filled through setup, which takes the starting
 * values, the price and the callback together. The fields stay private, so what the player entered
 * leaves only as a profile given to that callback.
 */
#pragma once

#include "foundation/records/MiniGameGuild.h"
#include "minigames/guilds/MiniGameGuilds.h"
#include "minigames/view/VMiniGameView.h"
#include "platform/scene/texture/Texture.h"
#include "ui/animations/OnceAnimationShake.h"

namespace fc::ui {
class Button;
class Input;
class Select;
} // namespace fc::ui

namespace fc::minigames {

class Member;

/// The form that founds a guild or edits its profile.
class VMiniGameGuildEdit : public VMiniGameView {
public:
    static constexpr std::size_t TITLE_MIN = MiniGameGuild::NAME_SHORTEST;
    static constexpr std::size_t TITLE_MAX = MiniGameGuild::NAME_LONGEST;
    static constexpr std::size_t DESCRIPTION_MAX = 1000;

    struct Setup {
        /// A new guild starts in the player's country.
        std::shared_ptr<Member> member;
        /// Null to found one.
        GuildPtr guild;
        // Without a value, the country select keeps the choices it has.
        std::optional<std::vector<std::string>> countries;
        // Appears on the submit button only when it is above zero.
        double price = 0;
        scene::Texture currency;
        // Its promise becomes the result of the submit button's click.
        Callback<Promise<>(const MiniGameGuilds::Profile&)> submitFn;
    };

    explicit VMiniGameGuildEdit(MiniGame& game);
    void setup(const Setup& setup);
    void resize(double width, double height) override;

private:
    void showPrice(double price, const scene::Texture& currency);
    void updatePoints();
    /// Shakes every field that is wrong.
    bool check();
    // Tests no lengths itself, so check has to pass first.
    MiniGameGuilds::Profile profile() const;

    Callback<Promise<>(const MiniGameGuilds::Profile&)> submitFn_;
    // Members are constructed in this order: options_ must come before the two fields placed
    // inside it, and the shakes after the fields they are built from.
    std::shared_ptr<ui::Input> title_;
    std::shared_ptr<ui::Input> description_;
    std::shared_ptr<ui::Select> country_;
    std::shared_ptr<ui::Container> options_;
    std::shared_ptr<ui::Select> recruiting_;
    std::shared_ptr<ui::Input> points_;
    std::shared_ptr<ui::Button> submit_;
    ui::OnceAnimationShake titleShake_;
    ui::OnceAnimationShake descriptionShake_;
    ui::OnceAnimationShake countryShake_;
};

} // namespace fc::minigames
