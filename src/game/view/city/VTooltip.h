#pragma once

#include "game/view/utils/VContainer.h"
#include "ui/listeners/FrameListener.h"

namespace fc::ui {
class Image;
class Text;
} // namespace fc::ui

namespace fc::game {

class Building;

/// A speech bubble whose tip is at its position. On a building it says what that is good for.
class VTooltip : public VContainer {
public:
    struct Setup {
        std::shared_ptr<Building> building;
    };

    explicit VTooltip(CMain& cmain);

    void setup(const Setup& setup);
    /// Shows what the building has to say just now, if anything.
    void update() override;
    /// A muted bubble stays hidden whatever happens to its building, as while the action ring is open.
    void setMuted(bool muted);
    void show(const std::string& text);
    void hide();

private:
    /// Empty for none.
    std::string textKey() const;

    std::shared_ptr<Building> building_;
    bool muted_ = false;
    Subscription moneyChanges_;
    std::shared_ptr<ui::Image> background_;
    std::shared_ptr<ui::Image> arrow_;
    std::shared_ptr<ui::Text> label_;
    /// The layer that holds the city and the lateral menu, found at the first frame on the stage; a back-link.
    const scene::DisplayObject* cityLayer_ = nullptr;
    /// While shown, the bubble follows the map's moves so as to stay within the screen.
    ui::FrameListener frames_{nullptr, this, [this] { keepOnScreen(); }};

    void keepOnScreen();
};

} // namespace fc::game
