#pragma once

#include "foundation/promise/Promise.h"
#include "game/view/utils/VContainer.h"
#include "ui/lists/InfiniteCarousel.h"

namespace fc::scene {
class Quad;
}
namespace fc::ui {
class Button;
class Callout;
} // namespace fc::ui

namespace fc::game {

struct Player;
class Team;
class VCPlayerDragNDrop;
class VFormationField;

/// The starters on the pitch, the substitutes in a strip below them, and the choice of a formation. Gestures on the
/// cards are the business of VCPlayerDragNDrop.
class VFormation : public VContainer {
public:
    using PlayerPtr = std::shared_ptr<Player>;
    struct Setup {
        std::shared_ptr<Team> team;
        Callback<Promise<>(const PlayerPtr&, const PlayerPtr&)> swapFn;
        Callback<void(const PlayerPtr&)> playerFn;
        Callback<void(const std::string&)> formationFn;
    };

    explicit VFormation(CMain& cmain);

    void setup(const Setup& setup);
    void update() override;
    void resize(double width, double height) override;
    void dispose() override;

    const std::shared_ptr<Team>& team() const { return setup_.team; }
    void change(const std::string& formation);
    Promise<> swap(const PlayerPtr& first, const PlayerPtr& second);
    void select(const PlayerPtr& player) { setup_.playerFn(player); }

    std::shared_ptr<VFormationField> field;
    std::shared_ptr<ui::InfiniteCarousel<PlayerPtr>> substitutes;
    std::shared_ptr<ui::Button> advancedButton;
    /// The controller that listens to this view, which whoever attaches another must detach.
    std::weak_ptr<VCPlayerDragNDrop> dragNDrop;

private:
    void addSubstitutes();
    std::shared_ptr<ui::Button> addSideButton(const std::string& text, const std::string& icon, double iconScale);
    void createChooser();
    void showChooser();
    void centerSubstitutes();

    Setup setup_;
    std::shared_ptr<scene::Quad> strip_;
    std::shared_ptr<ui::Button> previous_;
    std::shared_ptr<ui::Button> next_;
    std::shared_ptr<ui::Button> formationButton_;
    std::shared_ptr<ui::Callout> chooser_;
    std::shared_ptr<ui::InfiniteTiledList<std::string>> formations_;
};

} // namespace fc::game
