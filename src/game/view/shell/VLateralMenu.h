#pragma once

#include "foundation/promise/Promise.h"
#include "game/view/utils/VContainer.h"
#include "ui/listeners/TouchListener.h"

namespace fc::ui {
class Button;
class Image;
class Scroller;
class ViewStack;
} // namespace fc::ui

namespace fc::game {

class City;
class Team;
class VNotification;

/// The column of buttons that leads to every screen. A tap names the button and, if it is locked, says what unlocks it.
class VLateralMenu : public VContainer {
public:
    static constexpr double columnWidth = 120;

    /// From top to bottom.
    enum class Entry {
        home,
        stadium,
        strategy,
        training,
        recruit,
        league,
        cup,
        exhibition,
        junior,
        bank,
        guild,
        ranking,
        records,
        settings
    };
    struct Setup {
        std::shared_ptr<City> city;
        /// The first team.
        std::shared_ptr<Team> team;
        Callback<Promise<>(Entry)> openFn;
        /// The page stack: a page that opens may have cleared what a badge counts.
        std::shared_ptr<ui::ViewStack> views;
    };

    explicit VLateralMenu(CMain& cmain);

    void setup(const Setup& setup);
    void update() override;
    void resize(double width, double height) override;

    const std::shared_ptr<ui::Button>& button(Entry entry) const
    {
        return slots_[static_cast<std::size_t>(entry)].button;
    }

private:
    struct Slot {
        Entry entry;
        std::shared_ptr<ui::Button> button;
        std::shared_ptr<VNotification> badge;
    };

    /// Empty for an entry that is open to the player.
    std::string lockReason(Entry entry) const;
    double badgeValue(Entry entry) const;
    void onTap();
    void showCallout(const Slot& slot);

    std::shared_ptr<City> city_;
    std::shared_ptr<Team> team_;
    Callback<Promise<>(Entry)> openFn_;
    std::array<Subscription, 4> changes_;
    std::shared_ptr<ui::Image> background_;
    std::shared_ptr<ui::Scroller> scroller_;
    std::vector<Slot> slots_;
    ui::TouchListener touch_;
};

} // namespace fc::game
