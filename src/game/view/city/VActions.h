#pragma once

#include "foundation/promise/Promise.h"
#include "game/view/utils/VContainer.h"

#include <array>

namespace fc::inline runtime {
class Timeline;
}
namespace fc::ui {
class Button;
class Image;
} // namespace fc::ui

namespace fc::game {

class Building;

/// The ring of buttons under the selected building. Its position is that one's slot.
class VActions : public VContainer {
public:
    /// From left to right.
    enum Action { details, move, upgrade, cancel, accelerate, open };
    using ActionFn = Callback<void(const std::shared_ptr<Building>&)>;
    struct Setup {
        std::optional<std::shared_ptr<Building>> building;
        /// An action without its callback has no button.
        ActionFn detailsFn, moveFn, upgradeFn, cancelFn, accelerateFn, openFn;
        /// The types of building that can be opened. Until it is given, all can.
        std::optional<std::vector<std::string>> openList;
    };

    explicit VActions(CMain& cmain);

    void setup(const Setup& setup);
    void update() override;
    /// These fulfil when the animation has ended, or the other has replaced it.
    Promise<> show();
    Promise<> hide();

    /// It stays after hide().
    const std::shared_ptr<Building>& building() const { return building_; }
    const std::shared_ptr<ui::Button>& getButton(Action action) const { return buttons_[action]; }
    /// Those of the visible buttons.
    Rect getBounds(const DisplayObject* space) const override;

private:
    static constexpr std::size_t actionCount = open + 1;

    std::shared_ptr<ui::Button> createButton(Action action);
    bool offers(Action action) const;
    std::vector<ui::Button*> visibleButtons() const;
    void updateUpgrade();
    void updateAccelerate();
    void scheduleRefresh();
    void placeButtons();
    Timeline& startAnimation();

    std::shared_ptr<Building> building_;
    std::array<ActionFn, actionCount> callbacks_;
    std::optional<std::vector<std::string>> openList_;

    std::shared_ptr<ui::Image> background_;
    std::array<std::shared_ptr<ui::Button>, actionCount> buttons_;
    std::shared_ptr<Timeline> timeline_;
    Deferred<> animated_;
    Subscription buildingUpdates_;
    Subscription refresh_;
};

} // namespace fc::game
