#pragma once

#include "platform/scene/Stage.h"
#include "platform/scene/text/TextFormat.h"

#include <functional>
#include <optional>

namespace fc::scene {
class TextField;
}

namespace fc::display {

/// The base of the overlays that lie above the game and need neither theme, language nor assets. They are measured in
/// device pixels, and no touch on one of them reaches the game.
class UIContainer : public scene::DisplayContainer {
public:
    UIContainer();

    /// Makes an overlay and puts it on the stage, which then owns it.
    template <class Overlay, class... Args>
    static std::shared_ptr<Overlay> open(scene::Stage& stage, Args&&... args)
    {
        auto overlay = std::make_shared<Overlay>(std::forward<Args>(args)...);
        overlay->addTo(stage.overlay());
        return overlay;
    }

    /// A size in pixels for the density of this screen: rounded, and exact.
    static int u(double size);
    static double n(double size);
    static const std::string& font();

    /// The parent must be on the stage. The overlay lays itself out now and on every resize.
    void addTo(scene::DisplayContainer& parent);
    virtual void reposition() {}
    /// Also leaves the parent.
    void dispose() override;

protected:
    /// While this is the topmost overlay that takes them, the Back and Escape keys come to it before they reach the
    /// game, as they would to the device's own sheets, and go no further. `pressed` may be empty.
    void takeBackKey(std::function<void()> pressed);

    /// Empty while the overlay is not on the stage.
    Rect stageArea() const;
    void bringToFront();
    /// Calls back when a press on the object is released over it.
    void onClick(scene::DisplayObject& object, std::function<void()> click);

    static scene::TextFormat textFormat(double size, scene::Color color, bool bold,
                                        scene::HAlign align = scene::HAlign::center);
    /// A wrapping label that is as high as its text.
    static std::shared_ptr<scene::TextField> makeLabel(const scene::TextFormat& format, std::string text = {});

private:
    void onKeyDown(scene::KeyEvent& event);

    std::optional<std::function<void()>> backKey_;
};

} // namespace fc::display
