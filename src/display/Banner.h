#pragma once

#include "display/Shape.h"
#include "display/SlidingOverlay.h"

namespace fc::display {

/// A short text in a pill that slides in, stays for a while and slides out. Each is used once.
class Banner : public SlidingOverlay {
public:
    enum class Position { top, middle, bottom };

    /// `margin` is the distance from the top or bottom edge of the stage.
    explicit Banner(Position position = Position::bottom, int margin = u(80));

    /// Resolves once the banner has gone. With a negative time it stays until it is clicked, whatever `clickToHide`.
    Promise<> show(const std::string& text, double seconds = -1, bool clickToHide = true);
    void reposition() override;

private:
    void redraw();

    const Position position_;
    const int maxWidth_ = u(400);
    const int margin_;
    const int paddingH_ = u(30);
    const int paddingV_ = u(15);

    Point size_;
    std::shared_ptr<Shape> pill_;
    std::shared_ptr<scene::TextField> label_;
};

} // namespace fc::display
