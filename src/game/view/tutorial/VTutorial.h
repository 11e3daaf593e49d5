#pragma once

#include "game/view/utils/ViewContext.h"
#include "minigames/view/misc/VMiniGameTutorial.h"
#include "ui/animations/CycledAnimationScale.h"
#include "ui/listeners/FrameListener.h"
#include "ui/listeners/KeyboardListener.h"

namespace fc::ui {
class Clearance;
}

namespace fc::game {

class VKeyboard;
class VThumbs;

/// The game's tutorial overlay, with the manager who gives the lessons.
class VTutorial : public minigames::VMiniGameTutorial, public ViewContext {
public:
    explicit VTutorial(CMain& cmain);

    void setup(const minigames::TutorialOptions& step) override;
    void update() override;
    void cleanup() override;

    // Each of these adds to the step on screen, and goes with it.

    /// A button that ends the step.
    void showEnter();
    /// The keys of a match. The space bar ends the step.
    void showKeyboard();
    void showThumbs();

protected:
    void delayTap(double delay, Callback<> onTap) override;

private:
    void hideExtras();
    void bringForward(const Object& extra);
    void layOutExtras();
    void layOutCharacter();
    void layOutPlate();
    void placeEnter();
    struct ArrowPlace {
        /// Where its tip points.
        Point tip;
        double rotation;
        double scaleX;
        double scale;
        /// What it takes, bobbing included.
        Rect bounds;
    };
    void keepClear();
    /// Counts where the town's buildings show what they produce.
    void addProductions(const scene::DisplayObject& node, ui::Clearance& clearance) const;
    std::vector<Rect> platePlaces(const Rect& laid) const;
    /// Its length and thickness, however it is turned.
    Point arrowSize() const;
    std::vector<ArrowPlace> arrowPlaces() const;
    void placeArrow(const ArrowPlace& place);
    void placeTextBeside();
    bool endsOnTap() const;
    void followTarget();

    Object character_;
    /// Keeps the step's text readable over the texts of the screen beneath.
    Object plate_;
    /// The text's own width, which it takes narrower only where no place is clear for it.
    double labelWidth_ = 0;
    std::shared_ptr<ui::Text> tapToContinue_;
    ui::CycledAnimationScale tapPulse_;
    std::shared_ptr<Animation> tapFade_;
    std::shared_ptr<ui::Button> enterButton_;
    std::optional<ui::CycledAnimationScale> enterPulse_;
    std::shared_ptr<VKeyboard> keyboard_;
    std::shared_ptr<VThumbs> thumbs_;
    ui::KeyboardListener keys_;
    ui::FrameListener frames_{nullptr, this, [this] { followTarget(); }};
};

} // namespace fc::game
